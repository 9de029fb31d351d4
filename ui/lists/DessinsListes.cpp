/*
 * Paints the creation row of the resource lists, the titles of the course columns, and the rows of
 * the drop-downs for disciplines, modes, alternations, frequencies and periods. Most texts pass
 * through Ecrire and its small format codes; cells that first paint a background or a marker use
 * EcrireTexteCelluleSansFond, so that the text does not cover it. For disciplines and
 * alternations, a helper first moves the unit's current record to the row asked for, and the text
 * is then read from that record, so the two steps must stay together and in that order.
 */
#include "ui/lists/DessinsListes.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinPrApp.h"

namespace zem {

namespace {

const Traduction::TTexte TextesDessinsListes[] = {
    {"WinAffRessourceAjouter", "Ajouter..."},
    {"WinAffRessourceModifier", "Modifier..."},
    {"WinAffRessourceNiveauParDefaut", "Niveau par défaut"},
    {"FicCoursAucune", "Aucune"},
    {"FicCoursHebdomadaire", "Hebdomadaire"},
    {"FicCoursEnQuinzaine", "En quinzaine"},
    {"FicCoursQuinzaine", "Quinzaine"},
    {"FicCoursSemaineEspaceA", "Semaine A"},
    {"FicCoursSemaineEspaceB", "Semaine B"},
    {"FicCreateCalendrier", "Calendrier"},
};

// The formats of the cell texts: 0 left, 1 centred, 2 right, 5 centred both ways.
std::uint32_t Format(int format) {
  switch (format) {
    case 1:
      return DT_CENTER;
    case 2:
      return DT_RIGHT;
    case 5:
      return DT_CENTER | DT_VCENTER;
    default:
      return DT_LEFT;
  }
}

void Ecrire(TCanevas& c, const QRect& r, int margeH, int margeHaut, const std::string& texte,
            int format) {
  c.EcrireTexteCellule(r, margeH, margeHaut, texte, Format(format));
}

// The bold navy of the creation row's captions.
void EcrireCreation(TZemCustomList& liste, const QRect& rect, const char* cle) {
  TCanevas& c = liste.Canvas();
  // The canvas serves the other cells of the list too, so the font and the colour are put back at
  // the end.
  const QFont avant = c.Police;
  const TColor couleur = c.CouleurPolice;
  c.Police.setBold(true);
  c.Police.setPointSize(WinAffichage::PolicesLarges ? 8 : 7);
  // Blue is the high byte of a TColor, which makes 0x800000 navy.
  c.CouleurPolice = 0x800000;
  Ecrire(c, rect, 3, 1, Traduction::Traduire(cle), 0);
  c.Police = avant;
  c.CouleurPolice = couleur;
}

bool NomEnCreation(std::uint8_t genre, std::string& nom) {
  // An absent hook counts as no creation under way, so the creation row then shows its captions.
  const auto& f = WinAffRessource::ServicesDessins.NomEnCreation;
  return f && f(genre, nom);
}

// The rectangle of a column over every fixed row (a title over the rows of titles).
QRect TitreSurLesLignesFixes(TZemCustomList& liste, int col, const QRect& rect) {
  QRect r = rect;
  // Each fixed row of the column gets the same united rectangle, so the title is centred over the
  // whole height whichever row is being painted, instead of within one slice.
  for (int ligne = 0; ligne < liste.FixedRows(); ++ligne) r |= liste.RectangleCellule(col, ligne);
  return r;
}

void TitreCours(TZemCustomList& liste, const QRect& rect, const char* nom, int margeH,
                int margeHaut, int format) {
  TCanevas& c = liste.Canvas();
  const QFont avant = c.Police;
  // Bold is set before the title is chosen, because TitreColonneCours measures the long title on
  // this canvas and bold text is usually wider.
  c.Police.setBold(true);
  Ecrire(c, rect, margeH, margeHaut, WinAffMatiere::TitreColonneCours(nom, c, rect.width()),
         format);
  c.Police = avant;
}

}  // namespace

namespace WinAffRessource {

void DessinerCreationNom(TZemCustomList& liste, int, int, TListZemDrawState, const QRect& rect) {
  if (WinFichier::EnConsultation()) return;
  const std::uint8_t genre = WinAffichage::GenreRessourceAffichee;
  // During a creation, kind 0 shows the name both here and in the "Ajouter" column, kind 2 only
  // here, and other kinds in neither.
  if (genre != 0 && genre != 2) return;
  std::string nom;
  if (NomEnCreation(genre, nom)) Ecrire(liste.Canvas(), rect, 3, 0, nom, 0);
}

void DessinerCreationAjouter(TZemCustomList& liste, int, int, TListZemDrawState,
                             const QRect& rect) {
  if (WinFichier::EnConsultation()) return;
  std::string nom;
  // The caption is an invitation that lasts only until a creation starts. After that the cell
  // holds the name for kind 0 and nothing for the other kinds.
  if (!NomEnCreation(WinAffichage::GenreRessourceAffichee, nom)) {
    EcrireCreation(liste, rect, "WinAffRessourceAjouter");
    return;
  }
  if (WinAffichage::GenreRessourceAffichee == 0) Ecrire(liste.Canvas(), rect, 3, 0, nom, 0);
}

void DessinerCreationModifier(TZemCustomList& liste, int, int, TListZemDrawState,
                              const QRect& rect) {
  if (WinFichier::EnConsultation()) return;
  std::string nom;
  // Unlike the "Ajouter" cell, this one stays blank during a creation, whatever the kind.
  if (!NomEnCreation(WinAffichage::GenreRessourceAffichee, nom))
    EcrireCreation(liste, rect, "WinAffRessourceModifier");
}

void DeclarerServicesDessins() {
  Crochets::Declarer("WinAffRessource::ServicesDessins", "zem_ui_lists_ecrans", ServicesDessins,
                     {
                         ZEM_CROCHET(TServicesDessins, NomEnCreation, "FicListeProfesseur"),
                     });
}

std::string TexteNiveau(std::uint32_t niveau) {
  if (niveau == 0) return Traduction::Traduire("WinAffRessourceNiveauParDefaut");
  // LibelleNiveau is given what ChercherNiveauParNumero finds, not the number itself. Number 0
  // never reaches the search, since it means the default level.
  return WinNiveau::LibelleNiveau(WinPrApp::ChercherNiveauParNumero(niveau));
}

void DessinerNiveau(TCanevas& canevas, const QRect& rect, std::uint32_t niveau) {
  Ecrire(canevas, rect, 27, 0, TexteNiveau(niveau), 0);
}

}  // namespace WinAffRessource

namespace WinAffMatiere {

std::string TitreColonneCours(const std::string& nom, const TCanevas& canevas, int largeur) {
  // The column is looked up in the current work group, so a title can differ from one group to
  // another. A column not found there gives an empty title.
  const TColonneListe* c =
      WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant, WinColon::GenreCours, nom);
  if (!c) return {};
  // A long title exactly as wide as the column is kept: 80 pixels fit in 80, but in 79 the short
  // title is used. The short title is not measured.
  return canevas.LargeurTexte(c->TitreLong.str()) <= largeur ? c->TitreLong.str()
                                                             : c->TitreCourt.str();
}

void DessinerTitreJourHeure(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  TitreCours(l, TitreSurLesLignesFixes(l, col, r), "ColCoursJourHeure", 0, 0, 5);
}
void DessinerTitreProf(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  TitreCours(l, TitreSurLesLignesFixes(l, col, r), "ColCoursProf", 0, 0, 5);
}
void DessinerTitreClasse(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  TitreCours(l, TitreSurLesLignesFixes(l, col, r), "ColCoursClasse", 0, 0, 5);
}
void DessinerTitreMatiere(TZemCustomList& l, int col, int, TListZemDrawState, const QRect& r) {
  TitreCours(l, TitreSurLesLignesFixes(l, col, r), "ColCoursMatiere", 0, 0, 5);
}
void DessinerTitreEtat(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  // This title stays in the first fixed row and leaves the others alone, unlike the titles above,
  // which span all the fixed rows.
  if (ligne == 0) TitreCours(l, r, "ColCoursEtat", 0, 2, 1);
}
void DessinerTitreSalle(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  if (ligne == 0) TitreCours(l, r, "ColCoursSalle", 3, 2, 1);
}

namespace {

// The discipline at a row of the drop-down (its position r + 1 in the
// order by label then name), made current; false when none.
bool DisciplineDeLigne(int ligne) {
  void* h = WinDiscipline::Unite().Handle();
  // Row 0 is refused because it stands for no discipline. Row 1 reads rank 2, so rank 1 of the
  // index is never shown.
  return h && ligne > 0 &&
         Xi::AllerAuRang(h, WinDiscipline::IndexLibelle, static_cast<std::uint32_t>(ligne + 1));
}

bool AlternanceDeLigne(int ligne) {
  void* h = WinAlternance::Unite().Handle();
  // Here row 0 is a real entry and reads rank 2, row 3 reads rank 5; rank 1 is out of reach.
  return h && ligne >= 0 &&
         Xi::AllerAuRang(h, WinAlternance::IndexCode, static_cast<std::uint32_t>(ligne + 2));
}

}  // namespace

void DessinerNomDiscipline(TCanevas& canevas, const QRect& rect, int ligne) {
  std::string texte;
  // The "Aucune" row exists only in the name column; the label column leaves row 0 blank.
  if (ligne == 0)
    texte = Traduction::Traduire("FicCoursAucune");
  else if (DisciplineDeLigne(ligne))
    texte = WinDiscipline::NomDisciplineCourante();
  Ecrire(canevas, rect, 6, 2, texte, 0);
}

void DessinerLibelleDiscipline(TCanevas& canevas, const QRect& rect, int ligne) {
  Ecrire(canevas, rect, 3, 2, DisciplineDeLigne(ligne) ? WinDiscipline::LibelleDisciplineCourante()
                                                       : std::string(),
         0);
}

void DessinerCodeModalite(TCanevas& canevas, const QRect& rect, std::uint32_t modalite, bool marque,
                          bool avecMarqueurs) {
  std::string code = WinModalite::Unite().Handle() ? WinModalite::CodeModalite(modalite) : "";
  // The same text covers a mode without a code and a mode table that is not open.
  if (code.empty()) code = Traduction::Traduire("FicCoursAucune");
  if (!avecMarqueurs) {
    Ecrire(canevas, rect, 3, 2, code, 0);
    return;
  }
  const TColor pinceau = canevas.CouleurPinceau;
  // The whole cell is filled with the brush in force before the marker's colour replaces it. The
  // marker is a bar 30 pixels wide, from left + 2 to left + 31 inclusive, green when marque is set
  // and red otherwise. The text starts at left + 34, clear of the bar.
  canevas.RemplirRect(rect);
  canevas.CouleurPinceau = marque ? 0x008000 : 0x0000FF;
  canevas.RemplirRect(QRect(QPoint(rect.left() + 2, rect.top() + 4),
                            QPoint(rect.left() + 31, rect.bottom() - 4)));
  canevas.CouleurPinceau = pinceau;
  QRect texte = rect;
  texte.setLeft(rect.left() + 34);
  canevas.EcrireTexteCelluleSansFond(texte, 3, 2, code, DT_LEFT);
}

void DessinerLibelleModalite(TCanevas& canevas, const QRect& rect, std::uint32_t modalite) {
  Ecrire(canevas, rect, 3, 2,
         WinModalite::Unite().Handle() && modalite != 0 ? WinModalite::LibelleModalite(modalite)
                                                        : std::string(),
         0);
}

void DessinerCodeAlternance(TCanevas& canevas, const QRect& rect, int ligne) {
  Ecrire(canevas, rect, 24, 2,
         AlternanceDeLigne(ligne) ? WinAlternance::CodeAlternanceCourante() : std::string(), 0);
}

void DessinerFractionAlternance(TCanevas& canevas, const QRect& rect, int ligne) {
  std::string texte;
  // The numerator belongs to the alternation, the denominator to the whole base: a numerator of 1
  // in a base whose denominator is 2 shows "1/2". A row without an alternation shows nothing.
  if (AlternanceDeLigne(ligne))
    texte = zem::Format(
        "%d/%d", static_cast<std::int64_t>(WinAlternance::Unite().Tampon()->Numerateur),
        static_cast<std::int64_t>(WinPreference::InfosBaseCourante().DenominateurAlternance));
  QRect r = rect;
  r.setRight(rect.right() - 24);
  Ecrire(canevas, r, 3, 2, texte, 2);
}

void DessinerFrequence(TCanevas& canevas, const QRect& rect, int ligne, bool tousPlaces) {
  struct TRangee {
    const char* Prefixe;
    bool Souligne;
    const char* Cle;
  };
  static constexpr TRangee Places[5] = {{nullptr, false, "FicCoursHebdomadaire"},
                                        {"Q1 ", false, "FicCoursEnQuinzaine"},
                                        {"Q2 ", false, "FicCoursEnQuinzaine"},
                                        {"Q1 ", true, "FicCoursSemaineEspaceA"},
                                        {"Q2 ", true, "FicCoursSemaineEspaceB"}};
  static constexpr TRangee Autres[5] = {{nullptr, false, "FicCoursHebdomadaire"},
                                        {nullptr, false, "FicCoursQuinzaine"},
                                        {"Q1 ", true, "FicCoursSemaineEspaceA"},
                                        {"Q2 ", true, "FicCoursSemaineEspaceB"},
                                        {"Q2 ", true, "FicCoursSemaineEspaceB"}};
  if (ligne < 0 || ligne > 4) return;
  // The same row reads differently in the two tables: row 1 is "Q1 " followed by "En quinzaine"
  // when tousPlaces is true, and plain "Quinzaine" otherwise.
  const TRangee& r = (tousPlaces ? Places : Autres)[ligne];
  if (!r.Prefixe) {
    Ecrire(canevas, rect, 2, 2, Traduction::Traduire(r.Cle), 0);
    return;
  }
  canevas.RemplirRect(rect);
  const QFont avant = canevas.Police;
  // The underline applies to the prefix alone, so the font is restored before the caption is
  // written.
  canevas.Police.setUnderline(r.Souligne);
  canevas.EcrireTexteCelluleSansFond(QRect(rect.left(), rect.top(), 20, rect.height()), 2, 2,
                                     r.Prefixe, DT_LEFT);
  canevas.Police = avant;
  // The prefix takes the first 20 pixels. The lower bound of 0 keeps the caption's width from
  // going negative in a narrower cell.
  canevas.EcrireTexteCelluleSansFond(
      QRect(rect.left() + 20, rect.top(), std::max(rect.width() - 20, 0), rect.height()), 2, 2,
      Traduction::Traduire(r.Cle), DT_LEFT);
}

// Finds what a row shows by walking the used ranks, each of which takes one heading row plus one
// row per entry. With 3 entries in the first rank and 2 in the second, row 4 becomes 4 - (3 + 1) =
// 0, the second heading, and row 5 its first entry. Row 7 is past the end and returns an empty
// line. An unused rank takes no row at all.
TLignePeriode LignePeriode(const TRangPeriodes (&rangs)[2], int ligne) {
  TLignePeriode l;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  int r = ligne;
  for (const TRangPeriodes& rang : rangs) {
    if (!rang.Utilise) continue;
    if (r == 0) {
      l.Creation = true;
      l.Texte = Traduction::Traduire("FicCreateCalendrier") + " " +
                (rang.Calendrier != 0 ? WinCalendrier::LibelleCalendrier(rang.Calendrier) : "");
      l.Grise = rang.K == annee;
      // On a heading, marker 1 needs A to cover weeks 1 to 52 alone. Marker 2 needs A and B
      // together to cover them, and F to be set as well.
      l.Marqueur = rang.A == annee ? 1 : (rang.A + rang.B == annee && rang.F) ? 2 : 0;
      l.Hachure = rang.K == annee;
      return l;
    }
    if (static_cast<std::size_t>(r) <= rang.Entrees.size()) {
      const auto& e = rang.Entrees[static_cast<std::size_t>(r - 1)];
      l.Texte = e.Libelle + " (" + e.Debut + " - " + e.Fin + ") ";
      l.Couleur = e.Couleur;
      l.AvecCouleur = true;
      l.Grise = e.Cloturee;
      l.Hachure = e.Cloturee;
      // A is tested first, so an entry sharing weeks with both A and B gets marker 1. With weeks 1
      // to 10 and A holding 5 to 20, weeks 5 to 10 are common and the marker is 1; marker 2 means
      // weeks in common with B only.
      l.Marqueur = !(e.Semaines * rang.A).Vide() ? 1 : !(e.Semaines * rang.B).Vide() ? 2 : 0;
      return l;
    }
    r -= static_cast<int>(rang.Entrees.size()) + 1;
  }
  return l;
}

void DessinerPeriode(TCanevas& canevas, const QRect& rect, const TLignePeriode& l) {
  const QImage premier = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte");
  const QImage second = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge");
  // The first image's size serves for both markers. The text keeps this space even on a line
  // without a marker, so all the texts start at the same place.
  const int lm = premier.width() + 1, hm = premier.height();
  // The colour band takes about a tenth of the cell. For a width of 200, w is 20: the band runs
  // from right - 21 to right - 1 and the text stops at right - 22, just before it.
  const int w = rect.width() / 10;
  if (l.Creation) canevas.CouleurPinceau = clBtnFace;
  canevas.RemplirRect(rect);
  // The marker at the left, centred down the row when it is high enough.
  const int yMarqueur = rect.height() > hm ? rect.top() + (rect.height() - hm) / 2 : rect.top();
  if (l.Marqueur != 0)
    canevas.DessinerImage({rect.left(), yMarqueur},
                          QPixmap::fromImage(l.Marqueur == 1 ? premier : second));
  const QRect couleur(QPoint(rect.right() - w - 1, rect.top() + 2),
                      QPoint(rect.right() - 1, rect.bottom() - 2));
  if (l.AvecCouleur) {
    const TColor pinceau = canevas.CouleurPinceau;
    canevas.CouleurPinceau = l.Couleur;
    canevas.RemplirRect(couleur);
    canevas.CouleurPinceau = pinceau;
  }
  // Hatching comes after the fill, which would otherwise cover it. A line without a colour can be
  // hatched too, directly on the cell's background.
  if (l.Hachure) canevas.Hachurer(couleur, 4, clBlack, clBlack);
  const TColor police = canevas.CouleurPolice;
  canevas.CouleurPolice = l.Grise ? 0x808080 : clBlack;
  const QRect texte(QPoint(rect.left() + lm + 3, rect.top()),
                    QPoint(rect.right() - w - 2, rect.bottom()));
  canevas.EcrireTexteCelluleSansFond(texte, 0, 0, l.Texte, DT_LEFT);
  canevas.CouleurPolice = police;
}

}  // namespace WinAffMatiere

namespace DessinsListes {

// The drawing procedures look up their captions by key as each cell is painted, so the texts must
// be registered before the first drawing.
void Initialiser() {
  WinAffRessource::DeclarerServicesDessins();
  Traduction::AjouterTextes(TextesDessinsListes);
}

}  // namespace DessinsListes
}  // namespace zem
