/*
 * Prints the teachers' plans for the current meeting session, as an hour grid or as a list, and
 * runs the window where the options are chosen. The window holds its choices in options_, records
 * them as bytes under one print number per mode, and hands them to PreparerReport when the report
 * is built. PreparerReport measures the page, builds the lines and installs the report's
 * callbacks: one reads a line into Lignes, the other lets Dessiner pick the header, body or legend
 * by that line's kind. The callbacks share one TImpression with the options, page layout, session
 * and last teacher's meetings. The page has to be measured before the lines are built, because the
 * layout depends on it.
 */
#include "print/meetings-absences/FicImpGrilleRencontreProfesseur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <any>
#include <memory>

#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/ControlesGrillesRencontre.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace ImpressionGrilleRencontreProfesseur {

namespace W = ::zem::WinImpGrilleRencontreProfesseur;
namespace D = ::zem::DessinGrilleRencontre;
using Traduction::Traduire;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter;

// What the drawing of one run reads besides the current line.
struct TImpression {
  // Lire makes a line current and Dessiner then works from Courante, so the drawing functions
  // receive the line and do not look it up themselves.
  TImpressionLignes<TLigneGrilleProfesseur> Lignes;
  W::TOptions Options;
  W::TMiseEnPage MiseEnPage;
  std::uint32_t Session = 0;
  // Copy of the session record taken once per run; its start and duration give the grid's hours
  // and its number of pages.
  TSessionRencontre Donnees{};
  D::TCouleursVoeux Couleurs;
  bool Portrait = false;
  D::TTextesGrille Textes;
  // The teacher whose meetings were last read, and them: the body and the
  // header of one page ask for the same teacher.
  std::uint32_t ProfesseurLu = 0;
  // Part of the cache key with ProfesseurLu: the grid and the list ask for the meetings with a
  // different flag, so the same teacher may need another reading.
  bool ParPlaceLu = false;
  std::vector<std::uint32_t> Rencontres;

  // Returns a reference to the cached vector, good only until a call with another teacher or flag
  // refills it. An empty result is never taken as cached, so a teacher without meetings is read
  // again at each call; this also covers the first call, when nothing has been read yet.
  const std::vector<std::uint32_t>& RencontresDe(std::uint32_t professeur, bool parPlace) {
    if (professeur != ProfesseurLu || parPlace != ParPlaceLu || Rencontres.empty()) {
      Rencontres = W::RencontresPlacees(professeur, Session, parPlace);
      ProfesseurLu = professeur;
      ParPlaceLu = parPlace;
    }
    return Rencontres;
  }
  // In grid mode the count comes from the session's hours alone and is the same for all teachers;
  // in list mode it follows the number of that teacher's meetings.
  int Pages(std::uint32_t professeur) {
    if (Options.Grille)
      return D::NombrePagesGrille(Donnees.DebutSession, Donnees.Duree, Options.HeuresParPage);
    return W::NombrePagesListe(MiseEnPage, static_cast<std::uint32_t>(RencontresDe(professeur, true).size()));
  }
};

// Draws from one line of the page over the whole height of the header. The page label appears only
// when the teacher has several pages, and the title and introduction only on page 1: with 3 pages,
// pages 2 and 3 get the label alone.
void DessinerEntete(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLigneGrilleProfesseur& l) {
  const int pages = imp.Pages(l.Professeur);
  const double taille = b.TaillePolice();
  if (pages > 1) D::DessinerLibellePage(b, r, D::LibellePage(l.NomProfesseur, static_cast<int>(l.Page), pages));
  if (l.Page != 1) return;
  const W::TMiseEnPage& mp = imp.MiseEnPage;
  const double s = r.height();
  QRectF zone = b.RectLignes(r, ligne, ligne + mp.LignesEntete() - 1);
  b.RemplirFond(zone, Qt::white);
  // DefinirPolice takes a difference from the report's font size, not a size. With a report size
  // of 10 and a band size of 8, 8 + 2 - 10 gives 0, that is the band's size plus two.
  b.DefinirPolice(Qt::black, true, taille + 2 - b.Report().TaillePolice);
  const W::TTextesEntete t = W::TextesEntete(l.NomProfesseur, l.Professeur, imp.Session);
  const std::string une = t.Titre + t.Pour + t.Salle;
  QRectF curseur = zone;
  // The title, teacher and room share one line if they fit with a margin of two "i" widths.
  // Otherwise the title keeps its own line and the rest goes below, adjusted to the width. The
  // measure depends on the bold, enlarged font set just above.
  if (b.LargeurTexte(une) + 2 * b.LargeurTexte("i") < zone.width()) {
    b.EcrireLigne(curseur, Qt::AlignLeft | Qt::AlignTop, une, 6 * s / 5);
  } else {
    std::string pour = t.Pour + t.Salle;
    b.AjusterTexte(pour, zone, 5, false, "");
    b.EcrireLigne(curseur, Qt::AlignLeft | Qt::AlignTop, t.Titre, 6 * s / 5);
    b.EcrireLigne(curseur, Qt::AlignLeft | Qt::AlignTop, pour, 6 * s / 5);
  }
  // The introduction goes back to the normal font and leaves one blank line under the title.
  if (imp.Options.TexteIntroduction) {
    b.DefinirPolice(Qt::black, false, taille - b.Report().TaillePolice);
    curseur.setTop(curseur.top() + s);
    D::EcrireParagraphe(b, curseur, imp.Options.Introduction);
  }
  // The font is put back even without an introduction, so the enlarged bold does not carry over to
  // what the band draws next.
  b.DefinirPolice(Qt::black, false, taille - b.Report().TaillePolice);
}

// Draws the page's share of the session's hours, then lays each meeting over it. The whole grid
// comes from a single line of the page, its frame reaching down over the following ones.
void DessinerGrille(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLigneGrilleProfesseur& l) {
  const W::TMiseEnPage& mp = imp.MiseEnPage;
  const double M = D::LargeurEchelle(b);
  const QRectF cadre = b.RectLignes(r, ligne, mp.Lignes - (mp.Desiderata ? 4 : 0));
  const TSessionRencontre& s = imp.Donnees;
  const int H = imp.Options.HeuresParPage;
  const D::TPageHeures page = D::PageHeures(s.DebutSession, s.Duree, H, static_cast<int>(l.Page));
  const D::TGrilleHeures g = D::GeometrieGrille(
      cadre, M, D::DiviseurColonnes(s.DebutSession, s.Duree, H, imp.Options.OccuperEspace, imp.Portrait),
      page.Colonnes);
  D::DessinerGrilleHeures(b, g, page, imp.Textes);
  const bool voeux = imp.Options.DesiderataImprimes();
  // All the teacher's meetings are gone through on each page. Those whose record cannot be read,
  // that have no place, or that get no box on this page's hours are skipped.
  for (const std::uint32_t n : imp.RencontresDe(l.Professeur, false)) {
    TRencontre rencontre{};
    if (!WinRencontre::Unite().CopierArticle(n, &rencontre)) continue;
    const std::int32_t u = WinGrilleRencontre::MinuteGrilleDeLaRencontre(n, false);
    if (u == WinRencontre::PasDePlace) continue;
    const std::optional<QRectF> boite = D::BoiteRencontre(g, page, u, rencontre.Duree);
    if (!boite) continue;
    // The background shows the teacher's wish, and the corner the other side's wish only when the
    // two differ. An invalid QColor stands for no corner; without printed wishes all boxes take
    // the neutral colour.
    const QColor fond = voeux ? imp.Couleurs.Couleur(rencontre.VoeuProfesseur) : imp.Couleurs.SansVoeux;
    const QColor coin = voeux && rencontre.VoeuEleve != rencontre.VoeuProfesseur
                            ? imp.Couleurs.Couleur(rencontre.VoeuEleve)
                            : QColor();
    D::DessinerBoite(b, *boite, fond, coin, D::CoteTriangle(rencontre.Duree, g.Minute),
                     {W::TexteEleve(n, imp.Options.ClasseEleve), W::TexteResponsables(n)});
  }
}

// Writes one meeting across the row in three zones: the hours, the parents followed by dots, then
// the student. A meeting whose record cannot be read leaves its row blank.
void DessinerLigneListe(TQRVCLBande& b, const QRectF& r, std::uint32_t n, bool classe) {
  TRencontre rencontre{};
  if (!WinRencontre::Unite().CopierArticle(n, &rencontre)) return;
  const double taille = b.TaillePolice();
  const double ecart = taille - b.Report().TaillePolice;
  // The hours follow the application's setting: decimal unless times are entered in minutes.
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  b.DefinirPolice(Qt::black, true, ecart);
  // The hours' width is measured on a model text rather than on the actual one, so the parents'
  // column starts at the same place on every row. It has to be measured in bold, the font the
  // hours are written in.
  const double largeurHeures = b.LargeurTexte("99h99 - 99h99  ") + 2 * b.LargeurTexte("i");
  const QRectF heures(r.left(), r.top(), largeurHeures, r.height());
  b.EcrireTexte(heures, Gauche,
                TCustomTime::DureeEnChaine(rencontre.Place, false, decimal) + " - " +
                    TCustomTime::DureeEnChaine(rencontre.Place + rencontre.Duree, false, decimal) + "  ",
                false);
  b.DefinirPolice(Qt::black, false, ecart);
  const double debut = heures.right();
  // The parents take two thirds of what the hours leave and the student the last third: with 600
  // units left, 400 and 200.
  const double fin = debut + (r.right() - debut) * 2 / 3;
  const QRectF parents(QPointF(debut, r.top()), QPointF(fin, r.bottom()));
  // The leading dots join the hours to the names and are part of the text that is shortened, so
  // they count in its width.
  std::string texte = "...." + W::TexteResponsables(n);
  b.TronquerTexte(texte, 0, ".", parents);
  b.EcrireTexte(parents, Gauche, texte, false);
  // Dot leaders from the parents to the student.
  const double apres = debut + b.LargeurTexte(texte) + b.LargeurTexte("i");
  // At least 1, so the division below cannot be by zero in a tiny font.
  const double point = std::max(1.0, b.LargeurTexte("."));
  // Counts the whole dots that fit before the student's column, less two "i" widths. With 120
  // units free, an "i" of 2 and a dot of 3, 116 / 3 gives 38 dots. A negative room is brought to 0
  // before the conversion to an unsigned type.
  const auto points = static_cast<std::size_t>(std::max(0.0, (fin - apres - 2 * b.LargeurTexte("i")) / point));
  if (points > 0) {
    b.DefinirPolice(QColor(128, 128, 128), false, ecart);
    b.EcrireTexte(QRectF(QPointF(apres, r.top()), QPointF(fin, r.bottom())), Gauche, std::string(points, '.'),
                  false);
  }
  b.DefinirPolice(Qt::black, false, ecart);
  const QRectF eleve(QPointF(fin, r.top()), QPointF(r.right(), r.bottom()));
  // The name is first fitted without the class. The class is added only if TronquerTexte reported
  // nothing for the name alone, so it never costs a name that already lacks room.
  std::string nom = W::TexteEleve(n, false);
  const bool coupe = b.TronquerTexte(nom, 0, ".", eleve);
  if (classe && !coupe) {
    nom = W::TexteEleve(n, true);
    // When the text has a parenthesis, the ending given for a cut is ".)", so that a shortened
    // class still closes it.
    b.TronquerTexte(nom, 0, nom.find('(') != std::string::npos ? ".)" : ".", eleve);
  }
  b.EcrireTexte(eleve, Gauche, nom, false);
  b.DefinirPolice(Qt::black, false, ecart);
}

void DessinerListe(TQRVCLBande& b, int ligne, const QRectF& r, TImpression& imp, const TLigneGrilleProfesseur& l) {
  const std::vector<std::uint32_t>& rencontres = imp.RencontresDe(l.Professeur, true);
  const auto [premiere, nombre] = W::RencontresDeLaPage(imp.MiseEnPage, static_cast<std::uint32_t>(rencontres.size()),
                                                        static_cast<int>(l.Page));
  for (std::uint32_t k = 0; k < nombre; ++k) {
    const int rang = ligne + static_cast<int>(k);
    DessinerLigneListe(b, b.RectLignes(r, rang, rang), rencontres[premiere + k], imp.Options.ClasseEleve);
  }
}

// Draws a title and two rows of two coloured samples, all placed from the legend's first line: the
// teacher's wishes above, the parent's below. It overflows its own line by two rows.
void DessinerLegende(TQRVCLBande& b, const QRectF& ligne, const TImpression& imp) {
  const double M = D::LargeurEchelle(b);
  const double taille = b.TaillePolice();
  QRectF r = ligne;
  // In very small print the whole legend moves up one line.
  if (taille < 6) r.translate(0, -r.height());
  const double W = r.width(), a = r.height(), q = a / 8;
  // G is the width given to each label: a third of the room under size 10, half of it from 10 up.
  const double G = taille < 10 ? (W - M) / 3 : (W - M) / 2;
  const double x0 = r.left() + M;
  const double ecart = taille - b.Report().TaillePolice;
  b.DefinirPolice(Qt::black, true, ecart);
  b.EcrireTexte(QRectF(x0, r.top(), W - M, a), Gauche, Traduire("FicImpGrilleRencontreProfesseurLegende"), false);
  b.DefinirPolice(Qt::black, false, ecart);
  static const char* const cles[2][2] = {
      {"FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur",
       "FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur"},
      {"FicImpGrilleRencontreProfesseurSouhaiteeParLeParent", "FicImpGrilleRencontreProfesseurIndispensablePourLeParent"}};
  for (int rangee = 0; rangee < 2; ++rangee) {
    const double haut = r.top() + (rangee + 1) * a;
    for (int item = 0; item < 2; ++item) {
      // The second row is shifted right by one line height. With a = 16, q = 2 and G = 100, the
      // second sample of a row starts 32 - 2 + 100 = 130 further right than the first.
      const double x = x0 + rangee * a + item * (2 * a - q + G);
      // Wish values 1 and 2 are the desired and the indispensable, in the order of the keys above.
      // The last argument tells the teacher's row from the parent's, which is drawn in another
      // form.
      D::DessinerPastille(b, x, haut, a, imp.Couleurs.Couleur(static_cast<std::uint8_t>(item + 1)), rangee == 0);
      b.EcrireTexte(QRectF(x + 2 * a + q, haut + (rangee == 0 ? 0 : 2 * q), G, a), Gauche, Traduire(cles[rangee][item]),
                    false);
    }
  }
}

// Entry point of the drawing for each line. Fixed lines, lines not read and blank ones draw
// nothing; the blank ones include room that a header or body starting higher up may already have
// covered.
void Dessiner(TQRVCLBande& b, std::uint32_t ligne, const TEtatLigne& etat, const QRectF& r, TImpression& imp) {
  const TLigneGrilleProfesseur* l = imp.Lignes.Courante;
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

}  // namespace ImpressionGrilleRencontreProfesseur

namespace FicImpGrilleRencontreProfesseur {

// One value for the whole program, returned by reference so that the window can change it. It
// outlives the window, which reopens in the mode last used.
bool& ModeGrille() {
  static bool grille = false;
  return grille;
}

// The factory ignores the std::any argument: the window takes its mode from ModeGrille, so that
// value must be set before it is created.
void Initialiser() {
  WinImpGrilleRencontreProfesseur::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpGrilleRencontreProfesseur>(
          "TFicheImpGrilleRencontreProfesseur",
          [](TFicheImpGrilleRencontreProfesseur& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpGrilleRencontreProfesseur>(); }),
      "RENC", "PROF", "ZEM");
}

}  // namespace FicImpGrilleRencontreProfesseur

namespace {

namespace W = WinImpGrilleRencontreProfesseur;
namespace CG = ControlesGrillesRencontre;
using Traduction::Traduire;
using CG::Encadre;

// The number also names the record holding a mode's options, so it has to change together with the
// mode.
std::int32_t Numero(bool grille) { return grille ? W::NumeroImpressionGrille : W::NumeroImpressionListe; }


}  // namespace

TFicheImpGrilleRencontreProfesseur::TFicheImpGrilleRencontreProfesseur(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Imprimante->OnInitialiserLesParametres = [this] {
    ControlesGrillesRencontre::ParametresInitiaux(*Imprimante, false, XeSkinFormImpression::NomEtablissement());
  };
  bool& grille = FicImpGrilleRencontreProfesseur::ModeGrille();
  // The first opening on a base makes both records and opens in grid mode.
  const bool enregistre = ParametresImpression::Lire(W::NumeroImpressionGrille).has_value();
  // grille is a reference to ModeGrille, so this sets the shared mode too. It must come before
  // Regler, which receives the number of the mode.
  if (!enregistre) grille = true;
  Regler("FicheImpGrilleRencontreProfesseur", "FicImpGrilleRencontreProfesseurImpressionDuPlanningDesRencontres",
         553, 533, Numero(grille), true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  Imprimante->SetTailleFontMin(4);
  Imprimante->SetTailleFontMax(12);
  Imprimante->SetOptions_Affichage(true);
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  const std::size_t dansLaSession = W::ProfesseursAImprimer(false, session).size();
  // With no teacher in the session the window still opens, but carries the message saying there is
  // nothing to print.
  if (dansLaSession == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  W::TOptions defauts = W::OptionsParDefaut();
  defauts.Grille = grille;
  // The defaults serve twice: as the bytes handed to LireOptions and as the fallback values for
  // the decoding.
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(defauts)), defauts);
  // The record's mode byte is the mode this opening is in.
  options_.Grille = grille;
  Imprimante->DefinirNombreSelection(
      static_cast<std::uint32_t>(WinAffRencontre::RessourcesChoisies(WinAffRencontre::GenreProfesseurs).size()),
      true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaSession), true);
  CG::SansTout(*Imprimante);

  const CG::TChoixMode choix = CG::ChoixMode(this);
  PanelChoixImpression = choix.Panel;
  RBChoixImpGrille = choix.Grille;
  RBChoixImpListe = choix.Liste;
  GroupBoxEnteteFiche = CG::Groupe(this, "GroupBoxEnteteFiche");
  CheckBoxTexteIntroduction = CG::Case(GroupBoxEnteteFiche, "CheckBoxTexteIntroduction");
  MemoTexteIntroduction = CG::Memo(GroupBoxEnteteFiche);
  GroupBoxCorpsFiche = CG::Groupe(this, "GroupBoxCorpsFiche");
  CheckBoxDesiderata = CG::Case(GroupBoxCorpsFiche, "CheckBoxDesiderata");
  CheckBoxClasseEleve = CG::Case(GroupBoxCorpsFiche, "CheckBoxClasseEleve");
  CheckBoxAvecPlanningsVides = CG::Case(GroupBoxCorpsFiche, "CheckBoxAvecPlanningsVides");
  GroupBoxDisposition = CG::Groupe(this, "GroupBoxDisposition");
  CheckBoxOccuperEspace = CG::Case(GroupBoxDisposition, "CheckBoxOccuperEspace");
  BoxNombreHeuresParPage = CG::BoxHeures(GroupBoxDisposition, LabelNombreHeuresParPage);

  Imprimante->AjouterGroupeOptions(PanelChoixImpression);
  Imprimante->AjouterGroupeOptions(GroupBoxEnteteFiche);
  Imprimante->AjouterGroupeOptions(GroupBoxCorpsFiche);
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  // The controls are filled while chargement_ still holds, before the handlers are connected, so
  // nothing is recorded during construction.
  AppliquerOptions();

  // Ties a check box to its field through a pointer to member, and records the options at each
  // click. Qt emits clicked for the user's action and not for setChecked, so AppliquerOptions does
  // not trigger it.
  const auto option = [this](QCheckBox* c, bool W::TOptions::*champ) {
    connect(c, &QCheckBox::clicked, this, [this, c, champ] {
      options_.*champ = c->isChecked();
      EnregistrerOptions();
    });
  };
  option(CheckBoxDesiderata, &W::TOptions::Desiderata);
  option(CheckBoxClasseEleve, &W::TOptions::ClasseEleve);
  option(CheckBoxOccuperEspace, &W::TOptions::OccuperEspace);
  option(CheckBoxTexteIntroduction, &W::TOptions::TexteIntroduction);
  option(CheckBoxAvecPlanningsVides, &W::TOptions::AvecPlanningsVides);
  connect(BoxNombreHeuresParPage, &QComboBox::activated, this, [this] { BoxNombreHeuresParPageChange(); });
  connect(RBChoixImpGrille, &QRadioButton::clicked, this, [this] { RBChoixImpGrilleClick(); });
  connect(RBChoixImpListe, &QRadioButton::clicked, this, [this] { RBChoixImpListeClick(); });
  // Unlike clicked, textChanged is also emitted by setPlainText, hence the test: filling the memo
  // from the options must not write them back.
  connect(MemoTexteIntroduction, &QPlainTextEdit::textChanged, this, [this] {
    if (!chargement_) MemoTexteIntroductionExit();
  });
  // Has to come before the first recording below, since EnregistrerOptions does nothing while
  // loading.
  chargement_ = false;
  if (!enregistre) {
    // Both records, each with the options of its mode, then grid mode.
    W::TOptions liste = options_;
    liste.Grille = false;
    // The options are recorded under the number in force, so the number goes to the list and then
    // back to the grid, where the window stays.
    Imprimante->DefinirNumeroImpression(W::NumeroImpressionListe);
    Imprimante->EnregistrerOptions(W::OctetsOptions(liste));
    Imprimante->DefinirNumeroImpression(W::NumeroImpressionGrille);
    EnregistrerOptions();
  }
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  // Records once more on closing, whatever the handlers have already written.
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpGrilleRencontreProfesseur::~TFicheImpGrilleRencontreProfesseur() = default;

// Sets the captions and copies options_ into the controls, showing the wishes and the layout group
// in grid mode only. It can be called again after a mode change.
void TFicheImpGrilleRencontreProfesseur::AppliquerOptions() {
  // The previous state is put back at the end instead of false, so that a call made during
  // construction leaves the loading state on.
  const bool ancien = chargement_;
  chargement_ = true;
  PanelChoixImpression->setTitle(Encadre("WinImpressionChoisissezVotreImpression"));
  RBChoixImpListe->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesEnListe")));
  RBChoixImpGrille->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesEnGrille")));
  GroupBoxCorpsFiche->setTitle(Encadre("FicImpGrilleRencontreParentsElevesCorpsPlanning"));
  GroupBoxEnteteFiche->setTitle(Encadre("FicImpGrilleRencontreParentsElevesEntetePlanning"));
  GroupBoxDisposition->setTitle(Encadre("FicImpPlanningRencontreDisposition"));
  LabelNombreHeuresParPage->setText(VersQString(Traduire("FicImpPlanningRencontreNombreHeuresParPage")));
  CheckBoxDesiderata->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImprimerDesiderata")));
  CheckBoxClasseEleve->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImprimerClasseEleve")));
  CheckBoxOccuperEspace->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurOccuperEspace")));
  CheckBoxTexteIntroduction->setText(VersQString(Traduire("FicImpGrilleRencontreParentsElevesTexteIntroduction")));
  CheckBoxAvecPlanningsVides->setText(VersQString(Traduire("FicImpGrilleRencontreProfesseurImpPlanningsVides")));
  // The wishes are printed in grid mode only.
  if (!options_.Grille) options_.Desiderata = false;
  RBChoixImpGrille->setChecked(options_.Grille);
  RBChoixImpListe->setChecked(!options_.Grille);
  CheckBoxDesiderata->setChecked(options_.Desiderata);
  CheckBoxClasseEleve->setChecked(options_.ClasseEleve);
  CheckBoxOccuperEspace->setChecked(options_.OccuperEspace);
  CheckBoxTexteIntroduction->setChecked(options_.TexteIntroduction);
  CheckBoxAvecPlanningsVides->setChecked(options_.AvecPlanningsVides);
  MemoTexteIntroduction->setPlainText(VersQString(options_.Introduction));
  // The box's first entry stands for one hour, so 8 hours is index 7; BoxNombreHeuresParPageChange
  // does the reverse.
  BoxNombreHeuresParPage->setCurrentIndex(options_.HeuresParPage - 1);
  CheckBoxDesiderata->setVisible(options_.Grille);
  GroupBoxDisposition->setVisible(options_.Grille);
  GroupBoxCorpsFiche->setVisible(true);
  chargement_ = ancien;
}

void TFicheImpGrilleRencontreProfesseur::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions(W::OctetsOptions(options_));
}

// Moves the window to the other mode without reopening it. The same bytes go to both records, then
// the number changes, and the options are read back and shown.
void TFicheImpGrilleRencontreProfesseur::ChangerMode(bool grille) {
  if (grille == options_.Grille) return;
  // Both records take the options with the new mode; the panel's own
  // settings come from the new mode's record.
  options_.Grille = grille;
  const std::vector<std::uint8_t> octets = W::OctetsOptions(options_);
  // The number is still that of the mode being left here; the new mode's record is written by the
  // next call, under its own number.
  Imprimante->EnregistrerOptions(octets);
  CG::EcrireOptionsSous(Numero(grille), octets);
  FicImpGrilleRencontreProfesseur::ModeGrille() = grille;
  chargement_ = true;
  // The teachers chosen stay chosen in the other mode.
  CG::ChangerNumero(*Imprimante, Numero(grille));
  W::TOptions defauts = W::OptionsParDefaut();
  defauts.Grille = grille;
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(defauts)), defauts);
  // As in the constructor, the mode asked for wins over the one read from the record.
  options_.Grille = grille;
  chargement_ = false;
  // Called with loading over, and followed by a recording because it may itself change options_:
  // the wishes are switched off in list mode.
  AppliquerOptions();
  EnregistrerOptions();
}

void TFicheImpGrilleRencontreProfesseur::RBChoixImpGrilleClick() { ChangerMode(true); }

void TFicheImpGrilleRencontreProfesseur::RBChoixImpListeClick() { ChangerMode(false); }

void TFicheImpGrilleRencontreProfesseur::BoxNombreHeuresParPageChange() {
  options_.HeuresParPage = BoxNombreHeuresParPage->currentIndex() + 1;
  EnregistrerOptions();
}

void TFicheImpGrilleRencontreProfesseur::MemoTexteIntroductionExit() {
  // The text is taken with the capacity of the record's introduction as its limit, and replaces
  // the former one at each change of the memo.
  options_.Introduction = CG::TexteDuMemo(MemoTexteIntroduction, W::CapaciteIntroduction);
  EnregistrerOptions();
}

// Choice 2 of the panel asks for the teachers with the flag set; any other choice gives the same
// list the constructor counted for the session.
std::vector<std::uint32_t> TFicheImpGrilleRencontreProfesseur::Professeurs() const {
  return W::ProfesseursAImprimer(Imprimante->Choix() == 2, WinSessionRencontre::SessionRencontreCourante());
}

int TFicheImpGrilleRencontreProfesseur::PreparerLignes(TQRVCLReport& report) {
  const std::vector<std::uint32_t> professeurs = Professeurs();
  return FicImpGrilleRencontreProfesseur::PreparerReport(report, options_, professeurs, true);
}

namespace FicImpGrilleRencontreProfesseur {

// Makes the report ready to draw and returns its number of lines, or -1 when the page is too
// small, after LignesImpression has been called to refuse it. It takes the options as an argument
// and does not use the window.
int PreparerReport(TQRVCLReport& report, const WinImpGrilleRencontreProfesseur::TOptions& options,
                   const std::vector<std::uint32_t>& professeurs, bool patienter) {
  namespace I = ImpressionGrilleRencontreProfesseur;
  namespace D = DessinGrilleRencontre;
  // Shared ownership, because the callbacks copied into the report are called after this function
  // has returned.
  auto impression = std::make_shared<I::TImpression>();
  I::TImpression& imp = *impression;
  imp.Options = options;
  imp.Session = WinSessionRencontre::SessionRencontreCourante();
  // If the session cannot be read, the run goes on with a zeroed record.
  if (!WinSessionRencontre::Unite().CopierArticle(imp.Session, &imp.Donnees)) imp.Donnees = {};
  // A black-and-white run is made in colour with the grids' own greys.
  const bool noirEtBlanc = !report.Couleur;
  // The run's colour setting has to be read before this line overwrites it, since the choice of
  // the wishes' colours depends on it.
  report.Couleur = true;
  imp.Couleurs = D::CouleursVoeux(noirEtBlanc);
  imp.Portrait = report.Portrait;
  imp.Textes.Quarts = {Traduire("FicImpGrilleRencontreProfesseur15min"), Traduire("FicImpGrilleRencontreProfesseur30min"),
                       Traduire("FicImpGrilleRencontreProfesseur45min")};
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.1;
  // Set before CalculerLignesParPage, whose measure of this text is read below as the
  // introduction's number of lines. An empty text is given when no introduction is printed.
  report.TexteAMesurer = options.TexteIntroduction ? options.Introduction : std::string();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lignes.Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // One column over the whole printable width, so that Dessiner lays out the sheet itself
    // instead of filling cells.
    bande.AjouterColonne(0, 255, r.LargeurImprimable,
                         [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                      const QRectF& rect) { I::Dessiner(b, ligne, etat, rect, *impression); });
  };
  report.CalculerLignesParPage();
  imp.MiseEnPage.Lignes = static_cast<int>(report.LignesParPage);
  imp.MiseEnPage.LignesIntroduction = options.TexteIntroduction ? report.LignesTexteMesure : 0;
  imp.MiseEnPage.Introduction = options.TexteIntroduction;
  imp.MiseEnPage.Desiderata = options.DesiderataImprimes();
  imp.Lignes.Lignes = TLignesGrilleProfesseur(imp.MiseEnPage.Lignes);
  if (!imp.MiseEnPage.PageSuffisante()) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Captures by reference, so it has to finish before the function returns; only the waiting
  // display differs between the two ways of running it.
  const auto remplir = [&] {
    WinImpGrilleRencontreProfesseur::Remplir(imp.Lignes.Lignes, professeurs, options, imp.MiseEnPage, imp.Session);
  };
  if (patienter)
    Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), remplir);
  else
    remplir();
  return static_cast<int>(imp.Lignes.Lignes.Nombre());
}

}  // namespace FicImpGrilleRencontreProfesseur
}  // namespace zem
