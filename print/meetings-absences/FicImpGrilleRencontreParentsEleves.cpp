/*
 * Prints or mails the schedule of parent meetings for the current session, one block per guardian,
 * either as an hour grid or as a list of rows. The dialog turns its controls into an options
 * record, and PreparerReport turns that record into print lines and attaches two callbacks to the
 * report. While printing, the report first reads a line, which makes it current, and then has
 * Dessiner paint it as header, body or legend. Those callbacks share one TImpression, so its page
 * layout must be complete before the lines are filled. Mailing runs the same preparation twice,
 * once for paper and once for page pictures, with ModeMail telling the passes apart.
 */
#include "print/meetings-absences/FicImpGrilleRencontreParentsEleves.h"

#include <algorithm>
#include <any>
#include <memory>

#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/ControlesGrillesRencontre.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace ImpressionGrilleRencontreParentsEleves {

namespace W = ::zem::WinImpGrilleRencontreParentsEleves;
namespace D = ::zem::DessinGrilleRencontre;
using Traduction::Traduire;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignTop;

// Initialiser registers this table, and the drawing and dialog code looks the texts up by key. A
// key renamed here has to be renamed in its Traduire call as well.
const Traduction::TTexte Textes[] = {
    {"FicImpDesiderataParentsElevesLe", "Le"},
    {"FicImpGrilleRencontreParentsElevesImprimerMailer", "Imprimer / mailer les plannings des rencontres"},
    {"FicImpGrilleRencontreParentsElevesEnvoiDesPlannings", "Envoi des plannings"},
    {"FicImpDesiderataProfesseurAnnee", "Année scolaire"},
    {"FicImpGrilleRencontreParentsElevesSouhaiteeParLeParent", "Souhaitée par vous"},
    {"FicImpGrilleRencontreParentsElevesIndispensablePourLeParent", "Indispensable pour vous"},
};

// State of one print. PreparerReport creates it under a shared pointer and the report's callbacks
// hold it, so it lives on after PreparerReport has returned, for as long as the report can still
// draw.
struct TImpression {
  TImpressionLignes<TLignePlanningParents> Lignes;
  W::TOptions Options;
  W::TMiseEnPage MiseEnPage;
  std::uint32_t Session = 0;
  TSessionRencontre Donnees{};
  D::TCouleursVoeux Couleurs;
  D::TTextesGrille Textes;
  // Copied from the report: 0 prints everyone on paper, 1 makes the pages to be mailed, 2 is the
  // paper pass that goes with mails. Only the value 1 changes the drawing here, by dropping the
  // postal address.
  int ModeMail = 0;
  std::string Etablissement, Annee, Date;

  // The count depends on the line's own header height, because a taller header leaves fewer rows
  // for the body.
  int Pages(const TLignePlanningParents& l) const {
    return W::NombrePages(Options, MiseEnPage, l.Responsable, Session, l.LignesEntete);
  }
  bool DeuxParFeuille(const TLignePlanningParents& l) const {
    return W::DeuxGrillesParFeuille(Options, MiseEnPage, Pages(l), l.LignesEntete);
  }
};

// Gives "Pour" and the name for the first child, "et" and the name for the next ones, with the
// class in brackets when there is one. Despite its name, prenomNom does not change the order of
// the name; it only removes the space before "et".
std::string TexteEnfant(std::uint32_t eleve, bool premier, bool prenomNom) {
  std::string t = premier ? Traduire("WinConstPour") + " " : std::string(prenomNom ? "et " : " et ");
  t += WinEleve::PremierPrenomNomEleve(eleve);
  const std::string classe = WinRelationRessourceEleve::NomClasseDeLEleve(eleve);
  if (!classe.empty()) t += " (" + classe + ")";
  return t;
}

// Paints the whole header block from its first row. EcrireLigne moves the top of the rectangle it
// is given down past what it wrote, so the order of the calls is the layout and zone.top() is the
// next free height.
void DessinerEntete(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLignePlanningParents& l) {
  const int pages = imp.Pages(l);
  // DefinirPolice takes a difference from the report's font size, not a size. With a report at 9
  // and a band shrunk to 7, ecart is -2, and ecart + 2 brings the title back to 9.
  const double taille = b.TaillePolice(), ecart = taille - b.Report().TaillePolice;
  const double s = r.height();
  const auto [n, total] = W::NumeroDePage(imp.Options, imp.MiseEnPage, l, pages);
  // Drawn before the test on l.Page below, so that the following pages also carry the name and
  // number, such as 2/3.
  if (total > 1) D::DessinerLibellePage(b, r, l.NomResponsable + " - " + std::to_string(n) + "/" + std::to_string(total));
  // Both bounds are included: a header of 12 lines starting at row 1 covers rows 1 to 12.
  QRectF zone = b.RectLignes(r, ligne, ligne + l.LignesEntete - 1);
  b.RemplirFond(zone, Qt::white);
  // Later pages keep the rows of the header but leave them white; the date, address, title and
  // introduction belong to the first page.
  if (l.Page != 1) return;
  b.DefinirPolice(Qt::black, false, ecart);
  if (!l.EstPlanningJoint)
    b.EcrireTexte(QRectF(zone.left(), zone.top(), zone.width(), s), Qt::AlignRight | Qt::AlignTop,
                  Traduire("FicImpDesiderataParentsElevesLe") + " " + imp.Date, false);
  b.DefinirPolice(Qt::black, true, ecart);
  b.EcrireLigne(zone, Gauche, imp.Etablissement, s);
  b.DefinirPolice(Qt::black, false, ecart);
  b.EcrireLigne(zone, Gauche, Traduire("FicImpDesiderataProfesseurAnnee") + " " + imp.Annee, s);
  // The title may come up beside the address, never over the lines above.
  const double sousAnnee = zone.top();
  zone.setTop(zone.top() + 2 * s);
  // The address: a window envelope's place on the page, in tenths of a
  // millimetre across and down alike; else at the right of the text.
  const bool fenetre = imp.MiseEnPage.Fenetre(imp.Options);
  // A mailed page carries no postal address, so its title and children may use the full width.
  const bool adresse = imp.Options.AdresseDesParents && imp.ModeMail != 1;
  // Without an address this stays an empty rectangle at the right edge. Its left side then gives
  // the children the full width, and its bottom adds nothing to the height computed further down.
  QRectF r2(zone.right(), zone.top(), 0, 0);
  if (adresse && fenetre)
    r2 = QRectF(QPointF(900, 350), QPointF(1900, 900));
  else if (adresse)
    r2 = QRectF(QPointF(zone.right() - 1100, zone.top() + s), QPointF(zone.right(), zone.top() + 5 * s));
  // The title line is 6/5 of a row high and should end where the address starts. With rows of 40
  // and sousAnnee at 100, zone.top() is 180: no address gives 180 - 48 = 132, an address at the
  // right starts at 220 and gives 172, and the window at 350 leaves 180. The outer max stops the
  // title at sousAnnee when the lines above already reach lower.
  zone.setTop(std::max(sousAnnee, std::min(zone.top(), r2.top() - 6 * s / 5)));
  // The children, their lines as wide as the room left of the address.
  const std::vector<std::uint32_t> enfants = W::ElevesConcernes(l.Responsable, imp.Session);
  // The max keeps the width at one unit or more, even if the address began at or left of the
  // text's edge.
  const QRectF gauche(QPointF(zone.left(), zone.top()), QPointF(std::max(zone.left() + 1, r2.left()), zone.bottom()));
  b.DefinirPolice(Qt::black, true, ecart + 2);
  for (std::size_t i = 0; i < enfants.size(); ++i) {
    std::string t = TexteEnfant(enfants[i], i == 0, false);
    b.AjusterTexte(t, gauche, 5, false, "");
  }
  std::string titre;
  for (const char* cle : {"FicImpGrilleRencontreParentsElevesPlanningRencontre",
                          "FicImpGrilleRencontreParentsElevesParentsProfesseur", "FicImpDesiderataProfesseurDu"})
    titre += Traduire(cle) + " ";
  titre += WinSessionRencontre::JourSessionRencontreEnChaine(imp.Session) + " ";
  b.EcrireLigne(zone, Gauche, titre, 6 * s / 5);
  // A copy, because the children's lines must stop at the address while zone keeps the full width
  // for the greeting and the introduction.
  QRectF r3 = zone;
  r3.setRight(gauche.right());
  for (std::size_t i = 0; i < enfants.size(); ++i) b.EcrireLigne(r3, Gauche, TexteEnfant(enfants[i], i == 0, true), 6 * s / 5);
  b.DefinirPolice(Qt::black, false, ecart);
  // Starts from the bottom of the reserved box, not of the text. A joined schedule writes no
  // address but still leaves its room, so the greeting falls at the same height as it would with
  // one.
  double basAdresse = r2.bottom();
  if (adresse && !l.EstPlanningJoint) {
    QRectF a = fenetre ? QRectF(QPointF(1000, 450), QPointF(1900, 900)) : r2;
    // The address in the window is set at size 10 whatever the print's own size: for a report at 8
    // the difference passed is 2.
    if (fenetre) b.DefinirPolice(Qt::black, false, 10 - b.Report().TaillePolice);
    // May be null when the guardian is not found; the name line is still written and the address
    // lines are left out.
    const TResponsable* p = WinResponsable::Unite().Vue().Si(l.Responsable);
    b.EcrireLigne(a, Gauche, WinResponsable::NomCompletResponsable(l.Responsable), s);
    if (p) {
      // An empty address line is skipped rather than written, so no gap opens above the postcode
      // and town.
      for (const std::string& ligneAdresse : {p->Adresse1.str(), p->Adresse2.str()})
        if (!ligneAdresse.empty()) b.EcrireLigne(a, Gauche, ligneAdresse, s);
      b.EcrireLigne(a, Gauche, p->CodePostal.str() + " " + WinResponsable::VilleResponsable(l.Responsable), s);
    }
    // A long address may run past its box, so the lower of the two bottoms counts.
    basAdresse = std::max(basAdresse, a.top());
    b.DefinirPolice(Qt::black, false, ecart);
  }
  // The greeting starts one row below whichever column ends lower, the children or the address.
  zone.setTop(std::max(r3.top(), basAdresse) + s);
  b.EcrireLigne(zone, Gauche, l.NomResponsable + " ,", s);
  // The paragraph takes the room left in the header. PreparerReport had the same text measured and
  // passed its line count to the layout, so a change to the text drawn here must be made to the
  // text measured there.
  if (imp.Options.TexteIntroduction) D::EcrireParagraphe(b, zone, imp.Options.Introduction);
  b.DefinirPolice(Qt::black, false, ecart);
}

// Wraps a call that answers through its last argument; the text stays empty if that call writes
// nothing into it.
std::string NomSalle(std::uint32_t professeur, std::uint32_t session) {
  std::string t;
  WinRelationSessionRencontreProfSalle::NomSalleDuProfesseurDansSession(professeur, session, t);
  return t;
}

// Paints one page of the hour grid, then a box for each placed meeting that falls within the hours
// of that page.
void DessinerGrille(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLignePlanningParents& l) {
  const W::TMiseEnPage& mp = imp.MiseEnPage;
  const int Dl = imp.Options.DesiderataImprimes() ? 1 : 0;
  const double M = D::LargeurEchelle(b);
  // Last row of the grid. With 60 rows and the wishes printed, four rows are kept free: a single
  // grid ends at row 56, while two per sheet get (60 - 4 - 4) / 2 = 26 rows each, so one starting
  // at row 10 ends at row 35. Without wishes the same halves are 28 rows. The max on the next line
  // keeps the frame at one row or more.
  const int fin = imp.DeuxParFeuille(l) ? (mp.Lignes - 4 * Dl - 4) / 2 - 1 + ligne : mp.Lignes - 4 * Dl;
  const QRectF cadre = b.RectLignes(r, ligne, std::max(ligne, fin));
  const TSessionRencontre& s = imp.Donnees;
  const int H = imp.Options.HeuresParPage;
  // A long session is cut into pages of H hours, and l.Page picks the slice. The frame, the
  // columns and the boxes below must be computed from this same slice to line up.
  const D::TPageHeures page = D::PageHeures(s.DebutSession, s.Duree, H, l.Page);
  const D::TGrilleHeures g = D::GeometrieGrille(
      cadre, M, D::DiviseurColonnes(s.DebutSession, s.Duree, H, imp.Options.OccuperEspace, mp.Portrait),
      page.Colonnes);
  D::DessinerGrilleHeures(b, g, page, imp.Textes);
  const bool voeux = imp.Options.DesiderataImprimes();
  // With several children a box has to say which one is meant, so the child takes the second line
  // and the subject moves into brackets after the teacher. With one child the subject has the
  // second line to itself.
  const bool plusieurs = W::ElevesConcernes(l.Responsable, imp.Session).size() > 1;
  for (const std::uint32_t n : W::RencontresPlacees(l.Responsable, imp.Session, false)) {
    TRencontre rencontre{};
    // A meeting that can no longer be read is left out, and the rest of the grid is still drawn.
    if (!WinRencontre::Unite().CopierArticle(n, &rencontre)) continue;
    const std::int32_t u = WinGrilleRencontre::MinuteGrilleDeLaRencontre(n, false);
    if (u == WinRencontre::PasDePlace) continue;
    // Empty when the meeting does not fall on this page; a meeting is therefore tried on each page
    // of its guardian and drawn where a box comes back.
    const std::optional<QRectF> boite = D::BoiteRencontre(g, page, u, rencontre.Duree);
    if (!boite) continue;
    // The parents' wish colours the box. Without printed wishes a single neutral colour is used.
    const QColor fond = voeux ? imp.Couleurs.Couleur(rencontre.VoeuEleve) : imp.Couleurs.SansVoeux;
    // The corner appears only when the teacher's wish differs. Parents 1 and teacher 2 give a box
    // in colour 1 with a corner in colour 2; 1 and 1 give a plain box, the invalid QColor standing
    // for no corner.
    const QColor coin = voeux && rencontre.VoeuEleve != rencontre.VoeuProfesseur
                            ? imp.Couleurs.Couleur(rencontre.VoeuProfesseur)
                            : QColor();
    std::string prof = WinProfesseur::LibelleProfesseur(rencontre.PointeurProfesseur, imp.Options.PrenomProf ? 6 : 7);
    const std::string matiere = WinAffRencontre::LibelleMatiereRencontre(rencontre.PointeurMatiere);
    if (plusieurs && !matiere.empty()) prof += " (" + matiere + ")";
    D::DessinerBoite(b, *boite, fond, coin, D::CoteTriangle(rencontre.Duree, g.Minute),
                     {prof, plusieurs ? WinEleve::NomPremierPrenomEleve(rencontre.PointeurEleve) : matiere,
                      NomSalle(rencontre.PointeurProfesseur, imp.Session)},
                     4);
  }
}

// Paints one page of the list, a row per meeting. The meetings are fetched again on each page, so
// consecutive pages fit together only if RencontresPlacees returns them in the same order each
// time.
void DessinerListe(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLignePlanningParents& l) {
  const std::vector<std::uint32_t> rencontres = W::RencontresPlacees(l.Responsable, imp.Session, true);
  const D::TDecoupageListe d = W::DecoupageListe(imp.Options, imp.MiseEnPage, l.LignesEntete);
  // Page turns the number of meetings and the page number into a first index and a count. The loop
  // indexes with premiere + k, so that range has to stay within the number passed in.
  const auto [premiere, nombre] = d.Page(static_cast<std::uint32_t>(rencontres.size()), l.Page);
  const double ecart = b.TaillePolice() - b.Report().TaillePolice;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  for (std::uint32_t k = 0; k < nombre; ++k) {
    const int rang = ligne + static_cast<int>(k);
    const QRectF x = b.RectLignes(r, rang, rang);
    TRencontre m{};
    // The row number comes from k, so a meeting that cannot be read leaves its row blank and does
    // not shift the others.
    if (!WinRencontre::Unite().CopierArticle(rencontres[premiere + k], &m)) continue;
    b.DefinirPolice(Qt::black, true, ecart);
    // Measured in bold on a model text instead of the real times, so that the teacher column
    // starts at the same place on rows of the same font.
    const double largeur = b.LargeurTexte("99h99 - 99h99  ") + 2 * b.LargeurTexte("i");
    b.EcrireTexte(QRectF(x.left(), x.top(), largeur, x.height()), Qt::AlignLeft | Qt::AlignVCenter,
                  TCustomTime::DureeEnChaine(m.Place, false, decimal) + " - " +
                      TCustomTime::DureeEnChaine(m.Place + m.Duree, false, decimal),
                  false);
    b.DefinirPolice(Qt::black, false, ecart);
    std::string prof = WinProfesseur::LibelleProfesseur(m.PointeurProfesseur, imp.Options.PrenomProf ? 6 : 7);
    const std::string matiere = WinAffRencontre::LibelleMatiereRencontre(m.PointeurMatiere);
    if (!matiere.empty()) prof += " (" + matiere + ")";
    // The teacher gets two thirds of what the times leave. On a row 1800 wide with times of 300,
    // that is 1000 of the remaining 1500, and the child and room begin at 1300.
    const double milieu = x.left() + largeur + (x.width() - largeur) * 2 / 3;
    b.EcrireTexte(QRectF(QPointF(x.left() + largeur, x.top()), QPointF(milieu, x.bottom())),
                  Qt::AlignLeft | Qt::AlignVCenter, prof);
    b.EcrireTexte(QRectF(QPointF(milieu, x.top()), x.bottomRight()), Qt::AlignLeft | Qt::AlignVCenter,
                  WinEleve::NomPremierPrenomEleve(m.PointeurEleve) + "  " + NomSalle(m.PointeurProfesseur, imp.Session));
  }
}

// Paints three rows: a heading, the parents' two colours, then the teacher's two. It draws below
// the single row it is given.
void DessinerLegende(TQRVCLBande& b, const QRectF& ligne, const TImpression& imp) {
  const double M = D::LargeurEchelle(b);
  const double taille = b.TaillePolice(), ecart = taille - b.Report().TaillePolice;
  QRectF r = ligne;
  // Under size 6 the whole legend moves up by one row.
  if (taille < 6) r.translate(0, -r.height());
  const double Wd = r.width(), a = r.height(), q = a / 8;
  // Width allowed for a caption. With 1800 usable it is 600 under size 10, and 900 from size 10
  // up.
  const double G = taille < 10 ? (Wd - M) / 3 : (Wd - M) / 2;
  const double x0 = r.left() + M;
  b.DefinirPolice(Qt::black, true, ecart);
  b.EcrireTexte(QRectF(x0, r.top(), Wd - M, a), Qt::AlignLeft | Qt::AlignVCenter,
                Traduire("FicImpGrilleRencontreProfesseurLegende"), false);
  b.DefinirPolice(Qt::black, false, ecart);
  // The parents' own wishes fill the box; the teacher's are its corner.
  static const char* const cles[2][2] = {
      {"FicImpGrilleRencontreParentsElevesSouhaiteeParLeParent",
       "FicImpGrilleRencontreParentsElevesIndispensablePourLeParent"},
      {"FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur",
       "FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur"}};
  for (int rangee = 0; rangee < 2; ++rangee) {
    const double haut = r.top() + (rangee + 1) * a;
    for (int item = 0; item < 2; ++item) {
      // The second row is indented by one row height. With a = 40, q = 5 and G = 600 the step is
      // 80 - 5 + 600 = 675, so the samples stand at 0 and 675, then at 40 and 715, counted from
      // x0.
      const double x = x0 + rangee * a + item * (2 * a - q + G);
      // item + 1 is the wish value itself, 1 for wished and 2 for indispensable, passed to the
      // same Couleur call as the grid's boxes so that legend and boxes agree.
      D::DessinerPastille(b, x, haut, a, imp.Couleurs.Couleur(static_cast<std::uint8_t>(item + 1)), rangee == 0);
      b.EcrireTexte(QRectF(x + 2 * a + q, haut + (rangee == 0 ? 0 : 2 * q), G, a), Qt::AlignLeft | Qt::AlignVCenter,
                    Traduire(cles[rangee][item]), false);
    }
  }
}

// Paints the line that OnLire made current. The fixed row, a line that was not read and an empty
// line draw nothing. A header or body line paints several rows downwards from its own.
void Dessiner(TQRVCLBande& b, std::uint32_t ligne, const TEtatLigne& etat, const QRectF& r, TImpression& imp) {
  const TLignePlanningParents* l = imp.Lignes.Courante;
  if (etat.EstLigneFixe || !etat.LigneLue || !l || l->Genre == W::Ligne_Vide) return;
  const int rang = static_cast<int>(ligne);
  switch (l->Genre) {
    case W::Ligne_Entete: return DessinerEntete(b, rang, r, imp, *l);
    case W::Ligne_Corps:
      return imp.Options.Grille ? DessinerGrille(b, rang, r, imp, *l) : DessinerListe(b, rang, r, imp, *l);
    case W::Ligne_Legende: return DessinerLegende(b, r, imp);
    default: return;
  }
}

}  // namespace ImpressionGrilleRencontreParentsEleves

namespace FicImpGrilleRencontreParentsEleves {

// The mode last chosen, kept for the run of the program and returned by reference so that the
// dialog can change it. It begins as the grid.
bool& ModeGrille() {
  static bool grille = true;
  return grille;
}

// Sets up the report and fills its lines. Returns the number of lines, -1 when the print is
// refused and the user has been told, or 0 when there is nothing to print and signalerRien is
// false, which leaves the message to the caller. ModeMail, the orientation and the colour choice
// must already be set on the report.
int PreparerReport(TQRVCLReport& report, const WinImpGrilleRencontreParentsEleves::TOptions& options,
                   const std::vector<std::uint32_t>& eleves, bool patienter,
                   std::vector<WinImpGrilleRencontreParentsEleves::TMailPlanning>* mails, bool signalerRien) {
  namespace I = ImpressionGrilleRencontreParentsEleves;
  namespace D = DessinGrilleRencontre;
  namespace W = WinImpGrilleRencontreParentsEleves;
  using Traduction::Traduire;
  // Shared because the callbacks below copy the pointer and use it after this function has
  // returned; a local object would be gone by then.
  auto impression = std::make_shared<I::TImpression>();
  I::TImpression& imp = *impression;
  imp.Options = options;
  imp.Session = WinSessionRencontre::SessionRencontreCourante();
  // Without a readable session the data are reset to zero, so nothing half filled is used.
  if (!WinSessionRencontre::Unite().CopierArticle(imp.Session, &imp.Donnees)) imp.Donnees = {};
  // Must be read before the next line overwrites it. The report is then printed in colour in both
  // cases, and black and white survives only in the choice of the wish colours.
  const bool noirEtBlanc = !report.Couleur;
  report.Couleur = true;
  imp.Couleurs = D::CouleursVoeux(noirEtBlanc);
  imp.Textes.Quarts = {Traduire("FicImpGrilleRencontreProfesseur15min"), Traduire("FicImpGrilleRencontreProfesseur30min"),
                       Traduire("FicImpGrilleRencontreProfesseur45min")};
  imp.ModeMail = report.ModeMail;
  imp.Etablissement = WinImpression::NomEtablissement();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  imp.Annee = FormatDateTime("yyyy", infos.DateDebutAnnee) + "/" + FormatDateTime("yyyy", infos.DateFinAnnee);
  imp.Date = FormatDateTime("dd/mm/yyyy", Date());
  imp.MiseEnPage.Portrait = report.Portrait;
  // The window envelope's layout takes its own margins.
  if (imp.MiseEnPage.Fenetre(options)) {
    report.MargeHaut = 10;
    report.MargeDroite = 10;
    report.MargeBas = 20;
    report.MargeGauche = 10;
  }
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.1;
  report.ImprimeDate = false;
  report.ImprimeEnteteDePage = false;
  report.ImprimeNumeroPage = false;
  report.ImprimeNomBaseEnTete = false;
  // Measured by CalculerLignesParPage, which gives LignesTexteMesure. An empty text is passed when
  // the introduction is not printed.
  report.TexteAMesurer = options.TexteIntroduction ? options.Introduction : std::string();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lignes.Lire(static_cast<int>(ligne)); };
  // The columns are emptied first, so a second call does not add a second column. One column takes
  // the full printable width, and Dessiner does its own placing inside it.
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    bande.AjouterColonne(0, 255, r.LargeurImprimable,
                         [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                      const QRectF& rect) { I::Dessiner(b, ligne, etat, rect, *impression); });
  };
  // Order matters from here: the row count and the measured introduction come out of this call,
  // the line store is built with that row count, and only then can Remplir cut the guardians into
  // pages.
  report.CalculerLignesParPage();
  imp.MiseEnPage.Lignes = static_cast<int>(report.LignesParPage);
  imp.MiseEnPage.LignesIntroduction = options.TexteIntroduction ? report.LignesTexteMesure : 0;
  imp.Lignes.Lignes = TLignesPlanningParents(imp.MiseEnPage.Lignes);
  W::TResultat resultat = W::TResultat::Rien;
  // Captures by reference, and resultat is read right after the call, so whatever runs this must
  // finish it before returning.
  const auto remplir = [&] {
    resultat = W::Remplir(imp.Lignes.Lignes, eleves, options, imp.MiseEnPage, imp.Session, &report, mails);
  };
  if (patienter)
    Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), remplir);
  else
    remplir();
  // Not even the smallest content fits on the page; this is refused whatever signalerRien says.
  if (resultat == W::TResultat::PageTropCourte) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // A quiet caller gets 0 and may go on with its other pass; otherwise the message is shown and -1
  // stops the print.
  if (resultat == W::TResultat::Rien || imp.Lignes.Lignes.Vide()) {
    if (!signalerRien) return 0;
    VclDialogue::AfficherMessage(true, Traduire("FicImpDesiderataParentsElevesAucunResponsableConvoque"),
                                 Traduire("WinImpressionImpressionImpossible"), gmInformation, {mdbOk});
    return -1;
  }
  return static_cast<int>(imp.Lignes.Lignes.Nombre());
}

// One instance for the whole program. When its ChoisirEnvoi is set, it answers in place of the
// dialog of the sending choice.
TServices& Services() {
  static TServices s;
  return s;
}

namespace {

// The dialog of the sending choice, worded for the guardians.
std::optional<std::uint8_t> ChoisirEnvoi(std::uint8_t choix, bool sansEMail) {
  if (Services().ChoisirEnvoi) return Services().ChoisirEnvoi(choix, sansEMail);
  using Traduction::Traduire;
  // Choice 1 is paper for everyone besides the mails; the other choice is mail, with paper for
  // those who have no address.
  bool double_ = choix == 1;
  const bool confirme = FicDialoguePublipostage::Executer(
      true,
      [&](TFicheDialoguePublipostage& d) {
        d.SetCaption(Traduire("FicImpGrilleRencontreParentsElevesImprimerMailer"));
        d.RadioGroupCourrier->SetCaption(Traduire("FicImpGrilleRencontreParentsElevesEnvoiDesPlannings"));
        d.ChoixDouble->SetCaption(Traduire("FicpparmRadioImprimerEleves"));
        // The wording of the mail choice also announces printing when at least one guardian has no
        // address, since those sheets will come out on paper.
        d.ChoixMail->SetCaption(Traduire(sansEMail ? "FicpparmRadioEmailImprimerEleves" : "FicpparmRadioEmailEleves"));
        d.ButtonRetour->SetCaption(Traduire("FicpparmRetour"));
        d.ButtonImprimer->SetCaption(Traduire("FicpparmImprimer"));
        (double_ ? d.ChoixDouble : d.ChoixMail)->SetChecked(true);
      },
      [&](TFicheDialoguePublipostage& d) { double_ = d.ChoixDouble->Checked(); });
  // Empty means cancelled, which the caller must keep apart from choice 0.
  if (!confirme) return std::nullopt;
  return static_cast<std::uint8_t>(double_ ? 1 : 0);
}

}  // namespace

// Runs a paper pass and then a mail pass, each with its own report. True means that at least one
// pass produced pages and that no export or mail failed.
bool EnvoyerPlannings(const WinImpGrilleRencontreParentsEleves::TOptions& options,
                      const std::vector<std::uint32_t>& eleves, const TXeSkinImprimante& panneau) {
  namespace W = WinImpGrilleRencontreParentsEleves;
  using Traduction::Traduire;
  // envoyes starts true so that a run without any mail to send, where only paper came out, still
  // counts as a success.
  bool faite = false, envoyes = true;
  // The paper: every sheet (choice 1), or the parents without an address.
  {
    TQRVCLReport report;
    panneau.CopierDans(report);
    report.ModeMail = options.ChoixEnvoi == 1 ? 0 : 2;
    const int n = PreparerReport(report, options, eleves, false, nullptr, false);
    // The calls are quiet about an empty result, so a negative value here means the page is too
    // short; the user has already been told, and the mail pass would gain nothing. Zero is no
    // error: nobody needs paper, and the mails follow.
    if (n < 0) return false;
    if (n > 0 && report.Preparer(static_cast<std::uint32_t>(n), true)) {
      faite = true;
      if (options.ChoixEnvoi == 1)
        report.Lancer(false);
      else
        report.ImprimerSansMail();
    }
    report.LibererBandes();
  }
  // The mails: each parent's pages as pictures, attached once they exist.
  {
    TQRVCLReport report;
    panneau.CopierDans(report);
    // Set before PreparerReport, which copies it into the state used for drawing; set later, the
    // postal address would still be drawn on the mailed pages.
    report.ModeMail = 1;
    std::vector<W::TMailPlanning> mails;
    const int n = PreparerReport(report, options, eleves, false, &mails, false);
    if (n > 0 && report.Preparer(static_cast<std::uint32_t>(n), true)) {
      faite = true;
      report.ModeMail = 1;
      // The mails are added one by one below, so the list has to start empty.
      report.Mails.Courriers().clear();
      if (report.ExporterPagesEnImages()) {
        for (const W::TMailPlanning& m : mails) {
          // The first page goes in with the mail itself and the others as further attachments:
          // pages 3 and 4 give AjouterMail with 3, then AjouterPieceJointe with 4. A mail without
          // pages passes 0.
          report.AjouterMail(m.Sujet, m.Adresse, m.Nom, m.Pages.empty() ? 0 : m.Pages.front());
          for (std::size_t i = 1; i < m.Pages.size(); ++i) report.AjouterPieceJointe(m.Pages[i]);
        }
        envoyes = report.EnvoyerMails();
      } else {
        envoyes = false;
      }
      // Comes after EnvoyerMails, which needs the pictures, and also runs when the export failed,
      // to remove those already written.
      report.SupprimerImagesTemporaires();
    }
    report.LibererBandes();
  }
  // Shown once, and only if both passes came out empty; this is why PreparerReport was told not to
  // report it.
  if (!faite)
    VclDialogue::AfficherMessage(true, Traduire("FicImpDesiderataParentsElevesAucunResponsableConvoque"),
                                 Traduire("WinImpressionImpressionImpossible"), gmInformation, {mdbOk});
  return faite && envoyes;
}

// Registers the options, the texts and the dialog. It has to run before the dialog is opened, as
// the captions are looked up among the registered texts.
void Initialiser() {
  WinImpGrilleRencontreParentsEleves::Initialiser();
  Traduction::AjouterTextes(ImpressionGrilleRencontreParentsEleves::Textes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpGrilleRencontreParentsEleves>(
          "TFicheImpGrilleRencontreParentsEleves",
          [](TFicheImpGrilleRencontreParentsEleves& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpGrilleRencontreParentsEleves>(); }),
      "RENC", "PARELE", "ZEM");
}

}  // namespace FicImpGrilleRencontreParentsEleves

namespace {

namespace PE = WinImpGrilleRencontreParentsEleves;
namespace CG = ControlesGrillesRencontre;
using Traduction::Traduire;

// Grid and list are saved under separate print numbers, so each keeps its own settings.
std::int32_t NumeroParents(bool grille) { return grille ? PE::NumeroImpressionGrille : PE::NumeroImpressionListe; }

}  // namespace

// Builds the dialog in a fixed order: choose the mode, load its options, create the controls, fill
// them, and only then connect them and allow saving.
TFicheImpGrilleRencontreParentsEleves::TFicheImpGrilleRencontreParentsEleves(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  // Installed before Regler so that it is already in place whenever the panel asks for its
  // defaults.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetDateAffichage(false);
    Imprimante->SetEnteteAffichage(false);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  bool& grille = FicImpGrilleRencontreParentsEleves::ModeGrille();
  // Must be read before anything is saved, since the save at the end would make it true. False
  // means the first use, which starts in grid mode and writes both settings below.
  const bool enregistre = ParametresImpression::Lire(PE::NumeroImpressionGrille).has_value();
  if (!enregistre) grille = true;
  Regler("FicheImpGrilleRencontreParentsEleves", "FicImpGrilleRencontreParentsElevesImpressionDuPlanningDesRencontres",
         553, 526, NumeroParents(grille), true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetTailleFontMin(4);
  Imprimante->SetTailleFontMax(12);
  Imprimante->AfficherEntetePied(false);
  Imprimante->SetBoutonMailAffichage(true);
  Imprimante->MailOnClickButton = [this] { MailOnClickButton(); };
  const std::size_t dansLaListe = WinImpListeRencontre::ElevesDeLaListe().size();
  if (dansLaListe == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  PE::TOptions defauts = PE::OptionsParDefaut();
  defauts.Grille = grille;
  options_ = PE::OptionsDesOctets(Imprimante->LireOptions(PE::OctetsOptions(defauts)), defauts);
  // The mode follows ModeGrille, not the stored bytes, which may hold another value.
  options_.Grille = grille;
  Imprimante->DefinirNombreSelection(
      static_cast<std::uint32_t>(WinAffRencontre::RessourcesChoisies(WinAffRencontre::GenreEleves).size()), true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaListe), true);
  CG::SansTout(*Imprimante);

  const CG::TChoixMode choix = CG::ChoixMode(this);
  PanelChoixImpression = choix.Panel;
  RBChoixImpGrille = choix.Grille;
  RBChoixImpListe = choix.Liste;
  GroupBoxEnteteFiche = CG::Groupe(this, "GroupBoxEnteteFiche");
  CheckBoxAdresseDesParents = CG::Case(GroupBoxEnteteFiche, "CheckBoxAdresseDesParents");
  CheckBoxEnveloppeAFenetre = CG::Case(GroupBoxEnteteFiche, "CheckBoxEnveloppeAFenetre");
  CheckBoxTexteIntroduction = CG::Case(GroupBoxEnteteFiche, "CheckBoxTexteIntroduction");
  MemoTexteIntroduction = CG::Memo(GroupBoxEnteteFiche);
  GroupBoxCorpsFiche = CG::Groupe(this, "GroupBoxCorpsFiche");
  CheckBoxDesiderata = CG::Case(GroupBoxCorpsFiche, "CheckBoxDesiderata");
  CheckBoxPrenomProf = CG::Case(GroupBoxCorpsFiche, "CheckBoxPrenomProf");
  CheckBoxAvecPlanningsVides = CG::Case(GroupBoxCorpsFiche, "CheckBoxAvecPlanningsVides");
  GroupBoxDisposition = CG::Groupe(this, "GroupBoxDisposition");
  CheckBoxOccuperEspace = CG::Case(GroupBoxDisposition, "CheckBoxOccuperEspace");
  BoxNombreHeuresParPage = CG::BoxHeures(GroupBoxDisposition, LabelNombreHeuresParPage);
  Imprimante->AjouterGroupeOptions(PanelChoixImpression);
  Imprimante->AjouterGroupeOptions(GroupBoxEnteteFiche);
  Imprimante->AjouterGroupeOptions(GroupBoxCorpsFiche);
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  AppliquerOptions();

  // Ties a check box to the option it sets, through a member pointer. The clicked signal comes
  // from the user and not from setChecked, so filling the controls does not save anything. The
  // window envelope makes sense only with an address, so its box is enabled or disabled along with
  // it.
  const auto option = [this](QCheckBox* c, bool PE::TOptions::*champ) {
    connect(c, &QCheckBox::clicked, this, [this, c, champ] {
      options_.*champ = c->isChecked();
      CheckBoxEnveloppeAFenetre->setEnabled(options_.AdresseDesParents);
      EnregistrerOptions();
    });
  };
  option(CheckBoxAdresseDesParents, &PE::TOptions::AdresseDesParents);
  option(CheckBoxEnveloppeAFenetre, &PE::TOptions::EnveloppeAFenetre);
  option(CheckBoxTexteIntroduction, &PE::TOptions::TexteIntroduction);
  option(CheckBoxDesiderata, &PE::TOptions::Desiderata);
  option(CheckBoxPrenomProf, &PE::TOptions::PrenomProf);
  option(CheckBoxAvecPlanningsVides, &PE::TOptions::AvecPlanningsVides);
  option(CheckBoxOccuperEspace, &PE::TOptions::OccuperEspace);
  connect(BoxNombreHeuresParPage, &QComboBox::activated, this, [this] {
    // The list starts at one hour, so index 0 means 1. AppliquerOptions does the reverse, and the
    // two must change together.
    options_.HeuresParPage = BoxNombreHeuresParPage->currentIndex() + 1;
    EnregistrerOptions();
  });
  connect(RBChoixImpGrille, &QRadioButton::clicked, this, [this] { ChangerMode(true); });
  connect(RBChoixImpListe, &QRadioButton::clicked, this, [this] { ChangerMode(false); });
  // Unlike clicked, textChanged is also sent by setPlainText, hence the test on chargement_.
  connect(MemoTexteIntroduction, &QPlainTextEdit::textChanged, this, [this] {
    if (chargement_) return;
    options_.Introduction = CG::TexteDuMemo(MemoTexteIntroduction, PE::CapaciteIntroduction);
    EnregistrerOptions();
  });
  // Saving is blocked until this point, and the first save just below would do nothing if it
  // stayed set.
  chargement_ = false;
  // First use: the list's settings are written under its own number, then the panel is put back on
  // the grid's number before the grid's are saved. Without that return, EnregistrerOptions would
  // write the grid's options over the list's.
  if (!enregistre) {
    PE::TOptions liste = options_;
    liste.Grille = false;
    Imprimante->DefinirNumeroImpression(PE::NumeroImpressionListe);
    Imprimante->EnregistrerOptions(PE::OctetsOptions(liste));
    Imprimante->DefinirNumeroImpression(PE::NumeroImpressionGrille);
    EnregistrerOptions();
  }
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpGrilleRencontreParentsEleves::~TFicheImpGrilleRencontreParentsEleves() = default;

// Fills the captions and controls from options_. The previous value of chargement_ is put back
// rather than cleared, because the constructor calls this while it is still loading.
void TFicheImpGrilleRencontreParentsEleves::AppliquerOptions() {
  const bool ancien = chargement_;
  chargement_ = true;
  PanelChoixImpression->setTitle(VersQString(Traduire("WinImpressionChoisissezVotreImpression")));
  RBChoixImpListe->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesEnListe")));
  RBChoixImpGrille->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesEnGrille")));
  GroupBoxCorpsFiche->setTitle(CG::Encadre("FicImpGrilleRencontreParentsElevesCorpsPlanning"));
  GroupBoxEnteteFiche->setTitle(CG::Encadre("FicImpGrilleRencontreParentsElevesEntetePlanning"));
  GroupBoxDisposition->setTitle(CG::Encadre("FicImpPlanningRencontreDisposition"));
  LabelNombreHeuresParPage->setText(VersQString(Traduire("FicImpPlanningRencontreNombreHeuresParPage")));
  CheckBoxAdresseDesParents->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents")));
  CheckBoxEnveloppeAFenetre->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre")));
  CheckBoxDesiderata->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImprimerDesiderata")));
  CheckBoxPrenomProf->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesImpInitPrenomProf")));
  CheckBoxTexteIntroduction->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesTexteIntroduction")));
  CheckBoxOccuperEspace->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurOccuperEspace")));
  CheckBoxAvecPlanningsVides->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImpPlanningsVides")));
  // The list does not draw wishes, so the option is switched off in options_ itself and not just
  // hidden; the next save records it.
  if (!options_.Grille) options_.Desiderata = false;
  RBChoixImpGrille->setChecked(options_.Grille);
  RBChoixImpListe->setChecked(!options_.Grille);
  CheckBoxAdresseDesParents->setChecked(options_.AdresseDesParents);
  CheckBoxEnveloppeAFenetre->setChecked(options_.EnveloppeAFenetre);
  CheckBoxEnveloppeAFenetre->setEnabled(options_.AdresseDesParents);
  CheckBoxTexteIntroduction->setChecked(options_.TexteIntroduction);
  CheckBoxDesiderata->setChecked(options_.Desiderata);
  CheckBoxPrenomProf->setChecked(options_.PrenomProf);
  CheckBoxAvecPlanningsVides->setChecked(options_.AvecPlanningsVides);
  CheckBoxOccuperEspace->setChecked(options_.OccuperEspace);
  MemoTexteIntroduction->setPlainText(VersQString(options_.Introduction));
  BoxNombreHeuresParPage->setCurrentIndex(options_.HeuresParPage - 1);
  CheckBoxDesiderata->setVisible(options_.Grille);
  GroupBoxDisposition->setVisible(options_.Grille);
  chargement_ = ancien;
}

void TFicheImpGrilleRencontreParentsEleves::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions(PE::OctetsOptions(options_));
}

// Switches between grid and list. The options in use are written under both numbers, so what the
// user has ticked carries over to the other mode.
void TFicheImpGrilleRencontreParentsEleves::ChangerMode(bool grille) {
  if (grille == options_.Grille) return;
  options_.Grille = grille;
  const std::vector<std::uint8_t> octets = PE::OctetsOptions(options_);
  // The panel still has the number of the mode being left, so this saves there; the next line
  // writes the same bytes under the new number.
  Imprimante->EnregistrerOptions(octets);
  CG::EcrireOptionsSous(NumeroParents(grille), octets);
  FicImpGrilleRencontreParentsEleves::ModeGrille() = grille;
  // Keeps the change of number and the reload from saving half-changed options. It is lifted only
  // once options_ is complete.
  chargement_ = true;
  CG::ChangerNumero(*Imprimante, NumeroParents(grille));
  PE::TOptions defauts = PE::OptionsParDefaut();
  defauts.Grille = grille;
  options_ = PE::OptionsDesOctets(Imprimante->LireOptions(PE::OctetsOptions(defauts)), defauts);
  options_.Grille = grille;
  chargement_ = false;
  // This may switch off the wishes for the list, so the save has to come after it.
  AppliquerOptions();
  EnregistrerOptions();
}

// Choice 2 on the panel means the students selected; otherwise those of the displayed list are
// taken.
std::vector<std::uint32_t> TFicheImpGrilleRencontreParentsEleves::Eleves() const {
  return Imprimante->Choix() == 2 ? WinAffRencontre::RessourcesChoisies(WinAffRencontre::GenreEleves)
                                  : WinImpListeRencontre::ElevesDeLaListe();
}

void TFicheImpGrilleRencontreParentsEleves::MailOnClickButton() {
  // Taken once, so the check for addresses, the dialog's wording and the sending concern the same
  // students.
  const std::vector<std::uint32_t> eleves = Eleves();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  if (!PE::MailPossible(eleves, session)) {
    VclDialogue::AfficherMessage(true, Traduire("FicImpGrilleRencontreParentsElevesAucunEmailRespSaisi"),
                                 Traduire("FicpparmEnvoiImpossible"), gmInformation, {mdbOk});
    return;
  }
  const std::optional<std::uint8_t> choix = FicImpGrilleRencontreParentsEleves::ChoisirEnvoi(
      options_.ChoixEnvoi, PE::ResponsableSansEMail(eleves, session));
  // Cancelling leaves the remembered choice untouched and the dialog open.
  if (!choix) return;
  options_.ChoixEnvoi = *choix;
  EnregistrerOptions();
  // The waiting display is opened here around both passes, which is why EnvoyerPlannings calls
  // PreparerReport with patienter false.
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    FicImpGrilleRencontreParentsEleves::EnvoyerPlannings(options_, eleves, *Imprimante);
  });
  close();
}

// The ordinary print: ModeMail 0 keeps everyone on paper, whether or not they have a mail address,
// and PreparerReport shows the waiting display itself.
int TFicheImpGrilleRencontreParentsEleves::PreparerLignes(TQRVCLReport& report) {
  report.ModeMail = 0;
  return FicImpGrilleRencontreParentsEleves::PreparerReport(report, options_, Eleves(), true);
}

}  // namespace zem
