/*
 * Fills a sortable list with the courses lost to absences over a period, and reacts to changes of
 * period, sort and kinds of rows shown. The rows, the two sort columns and the display mode belong
 * to WinResumeAbsence (R), while this code keeps only OrdreResume, the order in which those rows
 * are listed. A change of period recomputes the rows and a change of sort or mode only their keys;
 * both paths end in AfficherLignes, which takes the new order before the list repaints. The
 * Colonnes table drives the headings, the cell texts and the hints, and ColonnesAffichees decides
 * which of its columns the user gets.
 */
#include "features/absences/ecrans/FicRsAbs.h"

#include "features/absences/WinAffAbsence.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "store/ModesConsultation.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace R = WinResumeAbsence;
using Traduction::Traduire;

const Traduction::TTexte TextesResumeAbsence[] = {
    {"FicRsAbsTitre", "Cours non assurés"},
    {"FicRsAbsPatientez", "Calcul du résumé des absences..."},
    {"FicRsAbsPeriode", "Période :"},
    {"FicRsAbsTri1", "1"},
    {"FicRsAbsTri2", "2"},
    {"FicrsabsProfesseur", "Professeur"},
    {"FicrsabsMatiere", "Matière"},
    {"FicrsabsClasse", "Classes"},
    {"FicRsAbsHintColMois", "Le mois"},
    {"FicRsAbsHintColJour", "Le jour de la semaine"},
    {"FicRsAbsHintColDate", "La date"},
    {"FicRsAbsHintColDebutCours", "L'heure de début du cours"},
    {"FicRsAbsHintColDureeCours", "La durée non assurée"},
    {"FicRsAbsHintColCouleurMatiere", "La couleur de la matière"},
    {"FicRsAbsHintColNomProf", "Le professeur absent"},
    {"FicRsAbsHintColLibelleMatiere", "La matière"},
    {"FicRsAbsHintColNomClasse", "Les classes et groupes"},
    {"FicrsabsSite", "Site"},
    {"FicRsAbsHintColNomSite", "Le site du cours"},
    {"FicRsAbsHintColNomMotif", "Le motif de l'absence"},
    {"FicRsAbsHintColStatutMotif", "Le statut du motif"},
    {"FicRsAbsHintColRemplacant", "Ce qu'est devenu le cours"},
    {"FicRsAbsConfigurationListe", "Afficher"},
    {"FicRsAbsAfficherCumul2", "les cumuls selon le premier tri"},
    {"FicRsAbsAfficherCumul", "les cumuls selon le second tri"},
    {"FicRsAbsAfficherCoursNonAssure", "les cours non assurés"},
    {"FicRsAbsHintConfiguration", "Les lignes à afficher"},
};

using TTexte = std::string (*)(const TLigneResumeAbsence&);
// A null Titre leaves the heading blank. A null Texte marks a column painted as a colour or a
// picture, which the cell drawing must handle by name before it reaches the general text output.
// Largeur is only the starting width, as AppliquerTailles replaces it by the width for the display
// size.
struct TColonne {
  const char* Nom;
  const char* Titre;
  const char* Bulle;
  int Largeur;
  TTexte Texte;
  std::uint32_t Format;
};
// The order here is the order on screen. The names are keys: LargeurColonne, BulleCellule, the
// cell drawing and the sort columns in R all compare against them, so a renamed column must be
// renamed in each of those places.
const TColonne Colonnes[] = {
    {"ColMois", "FicrsabsMois", "FicRsAbsHintColMois", 45, &R::TexteMois, DT_LEFT},
    {"ColJour", "FicrsabsJour", "FicRsAbsHintColJour", 40, &R::TexteJour, DT_LEFT},
    {"ColDate", "FicrsabsDate", "FicRsAbsHintColDate", 80, &R::TexteDate, DT_RIGHT},
    {"ColDebutCours", "FicrsabsDebutCours", "FicRsAbsHintColDebutCours", 60, &R::TexteDebutCours, DT_RIGHT},
    {"ColDureeCours", "FicrsabsDureeCours", "FicRsAbsHintColDureeCours", 60, &R::TexteDureeCours, DT_RIGHT},
    {"ColCouleurMatiere", nullptr, "FicRsAbsHintColCouleurMatiere", 30, nullptr, DT_LEFT},
    {"ColNomProf", "FicrsabsProfesseur", "FicRsAbsHintColNomProf", 130, &R::TexteProfesseur, DT_LEFT},
    {"ColLibelleMatiere", "FicrsabsMatiere", "FicRsAbsHintColLibelleMatiere", 150, &R::TexteMatiere, DT_LEFT},
    {"ColNomClasse", "FicrsabsClasse", "FicRsAbsHintColNomClasse", 100, &R::TexteClasses, DT_LEFT},
    {"ColNomSite", "FicrsabsSite", "FicRsAbsHintColNomSite", 65, &R::TexteSite, DT_LEFT},
    {"ColNomMotif", "FicrsabsMotif", "FicRsAbsHintColNomMotif", 140, &R::TexteMotif, DT_LEFT},
    {"ColStatutMotif", "FicrsabsStatut", "FicRsAbsHintColStatutMotif", 30, nullptr, DT_CENTER},
    {"ColRemplacant", "FicrsabsRemplacant", "FicRsAbsHintColRemplacant", 90, &R::TexteRemplacant, DT_LEFT},
};

// Indices into R::Lignes(), one per listed row. They hold only for the rows they were taken from,
// so they are replaced after each computation and cleared when the rows are emptied.
std::vector<std::size_t> OrdreResume;

// Takes a row number counted without the heading and gives null outside the order, so a caller may
// pass the heading itself: list row 0 less one fixed row is -1. The pointer leads into the shared
// rows and must not be kept across a new computation.
const TLigneResumeAbsence* LigneResume(int ligne) {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= OrdreResume.size()) return nullptr;
  return &R::Lignes()[OrdreResume[static_cast<std::size_t>(ligne)]];
}

}  // namespace

namespace FicRsAbs {

// Here the mode numbers can be read off: 0 shows all three kinds, 1 the details alone, 2 both
// cumuls, 3 the first cumuls alone, 4 the second alone, 5 the first with the details, 6 the second
// with the details. With no kind asked for, the previous mode is returned.
std::uint8_t ModeDe(bool cumuls1, bool cumuls2, bool details, std::uint8_t avant) {
  if (cumuls1 && cumuls2) return details ? 0 : 2;
  if (cumuls1) return details ? 5 : 3;
  if (cumuls2) return details ? 6 : 4;
  return details ? 1 : avant;
}

// Each line of the table is the current mode and each column the box clicked. In mode 0 a click on
// the first cumuls gives 6, the second cumuls with the details. In mode 1 the details stand alone,
// so a click on them gives 2, both cumuls, instead of an empty list.
std::uint8_t ModeApresCase(std::uint8_t mode, int boite) {
  // By mode (0 to 6), the mode after a click on the first-level cumuls, the
  // second-level cumuls and the details: a click that would leave no kind
  // of row shown switches another kind on.
  static constexpr std::uint8_t Transitions[7][3] = {
      {6, 5, 2}, {5, 6, 2}, {4, 3, 0}, {1, 2, 5}, {2, 1, 6}, {1, 0, 3}, {0, 1, 4}};
  // An unknown mode or box changes nothing, which also keeps both table indices within bounds.
  if (mode > 6 || boite < 0 || boite > 2) return mode;
  return Transitions[mode][boite];
}

// Example: from mode 1, ticking the first cumuls and clearing the details goes 1 to 5, then 5 to
// 3, the first cumuls alone. Clearing all three boxes from mode 0 goes 0 to 6, 6 to 1, then 1 to
// 2, so both cumuls stay shown.
std::uint8_t ModeDesCases(std::uint8_t avant, bool cumuls1, bool cumuls2, bool details) {
  // The boxes changed from what the dialog showed, each as its click would
  // have done, in their order.
  const bool affichees[3] = {avant == 0 || avant == 2 || avant == 3 || avant == 5,
                             avant == 0 || avant == 2 || avant == 4 || avant == 6,
                             avant == 0 || avant == 1 || avant == 5 || avant == 6};
  const bool voulues[3] = {cumuls1, cumuls2, details};
  std::uint8_t mode = avant;
  // The comparison stays with what the dialog showed, while the mode moves on from one box to the
  // next. An unchanged box therefore never counts as a click, even when an earlier click has
  // altered its kind of row.
  for (int boite = 0; boite < 3; ++boite)
    if (affichees[boite] != voulues[boite]) mode = ModeApresCase(mode, boite);
  return mode;
}

// The two special cases come before the table because their columns are in it too. At size 3 the
// teacher's column is 60 wide, but 120 in consultation; the substitute's column goes from 60 to
// 120 when the reasons are absent. A name not in the table gives 0.
std::int32_t LargeurColonne(const std::string& nom, int taille, bool sansMotifs) {
  // By display size 1 to 7; sizes 8 to 10 give no width.
  struct TLargeurs {
    const char* Nom;
    std::int32_t Largeurs[7];
  };
  static constexpr TLargeurs Table[] = {
      {"ColMois", {35, 40, 45, 45, 45, 45, 45}},
      {"ColJour", {30, 35, 40, 40, 40, 40, 40}},
      {"ColDate", {40, 50, 60, 70, 70, 70, 70}},
      {"ColDebutCours", {35, 45, 53, 60, 60, 60, 60}},
      {"ColDureeCours", {35, 45, 53, 60, 60, 60, 60}},
      {"ColCouleurMatiere", {18, 22, 22, 30, 30, 30, 30}},
      {"ColNomProf", {45, 50, 60, 130, 155, 190, 210}},
      {"ColLibelleMatiere", {40, 50, 85, 150, 125, 150, 190}},
      {"ColNomClasse", {62, 72, 72, 100, 90, 100, 100}},
      {"ColNomSite", {50, 46, 60, 65, 74, 83, 92}},
      {"ColNomMotif", {90, 100, 130, 140, 160, 180, 200}},
      {"ColStatutMotif", {30, 30, 30, 30, 30, 30, 30}},
      {"ColRemplacant", {45, 50, 60, 90, 120, 140, 210}},
  };
  // The teacher in consultation, and the substitute where the reasons are
  // not shown, take the room the reasons leave.
  static constexpr std::int32_t Large[7] = {45, 90, 120, 120, 135, 150, 165};
  // The tables hold seven entries read at taille - 1, so this test must stay ahead of every
  // lookup.
  if (taille < 1 || taille > 7) return 0;
  if (nom == "ColNomProf" && WinFichier::EnConsultation()) return Large[taille - 1];
  if (nom == "ColRemplacant" && sansMotifs) return Large[taille - 1];
  for (const TLargeurs& l : Table)
    if (nom == l.Nom) return l.Largeurs[taille - 1];
  return 0;
}

// The text comes from the same function that writes the cell, so the hint and the cell agree.
std::string BulleCellule(const TLigneResumeAbsence& x, const std::string& nom) {
  // The names, subjects, classes, reasons and substitutes, where a row
  // writes them: a detail row always, a cumul row in the column it gathers
  // by (a second-level row also in the subjects' column when the first
  // level gathers by subject), never the total row.
  static const char* const AvecBulle[] = {"ColNomClasse", "ColLibelleMatiere", "ColNomProf",
                                          "ColNomMotif", "ColRemplacant"};
  if (std::find_if(std::begin(AvecBulle), std::end(AvecBulle),
                   [&nom](const char* c) { return nom == c; }) == std::end(AvecBulle))
    return {};
  if (R::EstTotal(x)) return {};
  // A detail row starts with a hint allowed; a cumul row starts without one and gains it only if
  // the column matches its sort level.
  bool bulle = !R::EstCumul1(x) && !R::EstCumul2(x);
  if (R::EstCumul1(x)) bulle = R::ColonneTri1() == nom;
  if (R::EstCumul2(x))
    bulle = R::ColonneTri2() == nom ||
            (nom == "ColLibelleMatiere" && R::ColonneTri1() == "ColLibelleMatiere");
  if (!bulle) return {};
  for (const TColonne& c : Colonnes)
    if (nom == c.Nom && c.Texte) return c.Texte(x);
  return {};
}

// A size outside 1 to 7 falls back to the last height, 20, where LargeurColonne gives 0: a column
// may vanish at such a size, but a row keeps its height.
std::int32_t HauteurLigne(int taille) {
  static constexpr std::int32_t Hauteurs[7] = {16, 17, 18, 19, 19, 19, 20};
  return taille >= 1 && taille <= 7 ? Hauteurs[taille - 1] : Hauteurs[6];
}

// The names come out in the order of Colonnes. Actualiser compares this result with the columns
// already built, so the same settings must give the same sequence, or the list would be rebuilt at
// each refresh.
std::vector<std::string> ColonnesAffichees() {
  // The reasons only where the user may see them: outside consultation, or
  // in a consultation mode that shows them; the site of a course only when
  // the base manages sites.
  const bool motifs = !WinFichier::EnConsultation() ||
                      ModesConsultation::FonctionnalitesSession.MotifsAbsence != 0;
  const bool sites = WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
  std::vector<std::string> noms;
  for (const TColonne& c : Colonnes) {
    const std::string nom = c.Nom;
    if (!motifs && (nom == "ColNomMotif" || nom == "ColStatutMotif")) continue;
    if (!sites && nom == "ColNomSite") continue;
    noms.push_back(nom);
  }
  return noms;
}

// Registers the texts, the way to create the form, and the service through which other code can
// have its dates adjusted.
void Initialiser() {
  Traduction::AjouterTextes(TextesResumeAbsence);
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "SERV", "LISTE", {"TFicheResumeAbsence", [] { return new TFicheResumeAbsence; }});
  // Instance is read when the service is called, not when it is set. The call thus does nothing
  // before the form exists, while it is not entered, or after Finaliser.
  WinAffAbsence::Services.AjusterDatesResume = [] {
    if (Actif && Instance) Instance->AjusterDates();
  };
}

// Deleting a null Instance is harmless, so this may run even if the form was never created.
void Finaliser() {
  delete Instance;
  Instance = nullptr;
  Actif = false;
}

}  // namespace FicRsAbs

// Builds the title, the period bar and the list from top to bottom, the list alone taking the
// spare height. The columns are defined last because DefinirColonnes works on the finished list.
TFicheResumeAbsence::TFicheResumeAbsence(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicRsAbs::Instance);
  setObjectName(QStringLiteral("FicheResumeAbsence"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelResumeAbsences"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 3, 2, 3);
  colonne->setSpacing(3);
  PanelTitreResumeAbs = new TXeSkinPanelTitre(fond);
  PanelTitreResumeAbs->setObjectName(QStringLiteral("PanelTitreResumeAbs"));
  PanelTitreResumeAbs->SetTypeTitre(TT_Principal);
  PanelTitreResumeAbs->setFixedHeight(23);
  colonne->addWidget(PanelTitreResumeAbs);
  // The three callbacks lead to handlers that recompute only when the bar reports a change.
  PanelCombo = FicPeriodeAbsence::Creer(
      fond, "FicRsAbsPeriode", "FicRsAbsLabelDu", "FicRsAbsLabelAu", [this] { ComboPeriodeChange(); },
      [this] { DateDebutPickerDateChange(); }, [this] { DateFinPickerDateChange(); });
  colonne->addWidget(PanelCombo.PanelDates);
  ListeResumeAbsence = new TXeSkinListe(fond);
  ListeResumeAbsence->setObjectName(QStringLiteral("ListeResumeAbsence"));
  ListeResumeAbsence->SetDefaultRowHeight(19);
  colonne->addWidget(ListeResumeAbsence, 1);
  imageAdministratif_ = FicGrAbs::ImageStatutMotif(false);
  imagePersonnel_ = FicGrAbs::ImageStatutMotif(true);
  DefinirColonnes();
}

// Instance is cleared only if it still designates this form, so destroying an older form does not
// erase a newer one that took its place.
TFicheResumeAbsence::~TFicheResumeAbsence() {
  if (FicRsAbs::Instance == this) FicRsAbs::Instance = nullptr;
}

std::string TFicheResumeAbsence::TitreAffichage() const { return Traduire("FicRsAbsTitre"); }

// Rebuilds all columns from nothing, with the starting widths of the table. Once the form has its
// display size, AppliquerTailles must follow to give the widths back.
void TFicheResumeAbsence::DefinirColonnes() {
  TXeSkinListe& l = *ListeResumeAbsence;
  l.SupprimerColonnes();
  colonnes_ = FicRsAbs::ColonnesAffichees();
  for (const TColonne& col : Colonnes) {
    if (std::find(colonnes_.begin(), colonnes_.end(), col.Nom) == colonnes_.end()) continue;
    // The closures outlive this loop, so they capture a copy of the column. Its pointers lead to
    // string literals and functions, which stay valid.
    const TColonne c = col;
    auto titre = [c](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0 || !c.Titre) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 2, 2, Traduire(c.Titre), DT_CENTER);
    };
    auto cellule = [this, c](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                             const QRect& r) {
      // The heading is a fixed row: list row 1 shows the first entry of OrdreResume.
      const TLigneResumeAbsence* x = LigneResume(ligne - liste.FixedRows());
      if (!x) return;
      TCanevas& cv = liste.Canvas();
      const bool total = R::EstTotal(*x), cumul1 = R::EstCumul1(*x), cumul2 = R::EstCumul2(*x);
      // The level runs from 1 for the total to 4 for a detail row. It chooses the background, and
      // every level above the details is bold.
      const int niveau = total ? 1 : cumul1 ? 2 : cumul2 ? 3 : 4;
      cv.PinceauVide = false;
      cv.CouleurPinceau = TXeSkinListe::CouleurDeNiveau(&liste, niveau, 4);
      cv.CouleurPolice = total && std::string(c.Nom) == "ColDureeCours" ? clWhite : clBlack;
      cv.Police.setBold(niveau < 4);
      cv.Police.setItalic(R::EstFusionnee(*x));
      // A cumul row writes only in its sort column (and the duration).
      bool ecrire = std::string(c.Nom) == "ColDureeCours" || niveau == 4;
      if (cumul1) ecrire = ecrire || R::ColonneTri1() == c.Nom;
      if (cumul2) ecrire = ecrire || R::ColonneTri2() == c.Nom;
      // The background is painted before the test on writing, so a cell left without text still
      // carries the colour of its level.
      cv.RemplirRect(r);
      if (!ecrire) return;
      const std::string nom = c.Nom;
      if (nom == "ColCouleurMatiere") {
        if (R::EstFusionnee(*x)) return;
        cv.CouleurPinceau = static_cast<TColor>(x->CouleurMatiere);
        cv.RemplirRect(r.adjusted(2, 2, -2, -2));
        return;
      }
      if (nom == "ColStatutMotif") {
        if (x->Cours != 0 && x->CoEnseignement && x->RangProfesseur == 0) return;
        TMotifAbsence m{};
        // When the reason can't be found the cell keeps its background and gets no picture.
        if (!WinMotifAbsence::Unite().CopierArticle(x->Motif, &m)) return;
        // The status's picture, 18 wide, centred, one pixel below the top.
        const QPixmap& image = m.StatutMotif != 0 ? imagePersonnel_ : imageAdministratif_;
        if (image.isNull()) return;
        const QPixmap p = image.width() > 18 ? image.scaledToWidth(18) : image;
        cv.DessinerImage(QPoint(r.left() + (r.width() - p.width()) / 2, r.top() + 1), p);
        return;
      }
      // A colour mark precedes the reason's name, so the text starts 16 further right. The mark is
      // at most 14 high and shrinks with the row: a height of 16 leaves 12.
      if (nom == "ColNomMotif" && niveau == 4 && !(x->CoEnseignement && x->RangProfesseur == 0)) {
        cv.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(x->Motif);
        cv.RemplirRect(QRect(r.left() + 2, r.top() + 2, 14, std::min(14, r.height() - 4)));
        cv.EcrireTexteCelluleSansFond(r.adjusted(16, 0, 0, 0), 2, 2, c.Texte(*x), DT_LEFT);
        return;
      }
      if (total && nom != "ColDureeCours") return;
      // The two columns without a text function have both returned above, on every path, so
      // c.Texte can be called here. A new column with a null Texte needs its own branch before
      // this line.
      cv.EcrireTexteCelluleSansFond(r, 3, 2, c.Texte(*x), c.Format);
    };
    l.AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, Traduire(c.Bulle));
  }
  // Only the heading exists at this point; AfficherLignes sets the real number of rows. The sort
  // cursors are put back from R, so a rebuild of the columns keeps the user's sort.
  l.SetRowCount(1);
  l.SetFixedRows(1);
  l.SetNombreTris(2);
  l.SetColonneTri(1, R::ColonneTri1());
  l.SetColonneTri(2, R::ColonneTri2());
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeResumeAbsenceSurTrierColonnes(); };
  l.SurAccederHint = [](TXeSkinListe& liste, int colonne, int ligne) -> std::string {
    const TLigneResumeAbsence* x = LigneResume(ligne - liste.GetFixedRows());
    return x ? FicRsAbs::BulleCellule(*x, liste.NomColonne(colonne)) : std::string();
  };
  l.SetAvecBoutonCle(true);
  l.SetBulleBoutonCle(Traduire("FicRsAbsHintConfiguration"));
  l.OnBoutonCleClick = [this](TXeSkinListe&) { PanelTitreResumeAbsConfigurationClick(); };
}

// AppliquerTailles reads Taille(), so the base class must receive the new placement first.
void TFicheResumeAbsence::DefinirEmplacement(const TypeTailleAffichage& taille,
                                             const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  AppliquerTailles();
}

// IndiceTaille counts from 0 and the width tables from size 1: index 3 is size 4, where the
// teacher's column is 130 wide outside consultation.
void TFicheResumeAbsence::AppliquerTailles() {
  const int t = static_cast<int>(Taille().IndiceTaille) + 1;
  // Whether the reasons are missing is read from the columns actually built, so the widths match
  // the list even if the settings have changed since.
  const bool sansMotifs =
      std::find(colonnes_.begin(), colonnes_.end(), "ColNomMotif") == colonnes_.end();
  TXeSkinListe& l = *ListeResumeAbsence;
  for (const std::string& nom : colonnes_)
    l.SetLargeurColonneParNom(nom, FicRsAbs::LargeurColonne(nom, t, sansMotifs));
  l.SetDefaultRowHeight(FicRsAbs::HauteurLigne(t));
  // The font of the display's size.
  QFont police = l.font();
  // Qt refuses a point size of zero or less, hence the floor of 1. The canvas has a font of its
  // own, which the cells are drawn with, so it is set as well as the list's.
  police.setPointSize(std::max(Taille().TaillePolice, 1));
  l.setFont(police);
  l.GetCanvas().Police.setPointSize(std::max(Taille().TaillePolice, 1));
}

// The form is marked active before the refresh, so the date service already answers during it.
void TFicheResumeAbsence::Entrer() {
  FicRsAbs::Actif = true;
  Actualiser(0);
}

// Rows and order are emptied together, as an order left behind would index rows that are gone.
// With an empty order LigneResume gives null, and a late repaint draws no row.
void TFicheResumeAbsence::Sortir() {
  R::Vider();
  OrdreResume.clear();
  FicRsAbs::Actif = false;
}

void TFicheResumeAbsence::AjusterDates() { PanelCombo.Ajuster(); }

// The mode received is not used. The columns are settled first, then the dates, and the
// computation comes last because it covers the adjusted period.
void TFicheResumeAbsence::Actualiser(std::int32_t) {
  // In consultation the period is chosen by its dates alone.
  const bool consultation = WinFichier::EnConsultation();
  PanelCombo.ComboPeriode->setVisible(!consultation);
  PanelCombo.LabelComboPeriode->setVisible(!consultation);
  // A consultation mode or the sites' setting changed meanwhile.
  if (FicRsAbs::ColonnesAffichees() != colonnes_) {
    // The rebuild brings back the starting widths, so the sizes must be applied again at once.
    DefinirColonnes();
    AppliquerTailles();
  }
  AjusterDates();
  CalculerResume();
}

// The full computation, needed when the period or the underlying data may have changed.
void TFicheResumeAbsence::CalculerResume() {
  Patience::ExecuterEnPatientant(Traduire("FicRsAbsPatientez"), [] { R::CalculerResume(); });
  AfficherLignes();
}

// The lighter path for a new sort or display mode: the rows are kept and only their keys are
// computed again. It is not enough after a change of period.
void TFicheResumeAbsence::Recalculer() {
  Patience::ExecuterEnPatientant(Traduire("FicRsAbsPatientez"), [] { R::RecalculerCles(); });
  AfficherLignes();
}

// OrdreResume is replaced before the list is given its row count, because drawing and hints look
// rows up through it.
void TFicheResumeAbsence::AfficherLignes() {
  PanelTitreResumeAbs->SetCaption(Traduire("FicRsAbsTitre"));
  OrdreResume = R::Ordre();
  ListeResumeAbsence->InitialiserLignes(static_cast<int>(OrdreResume.size()), 2, 0);
  ListeResumeAbsence->update();
}

// The list's cursors are copied into R first, since the keys are computed from the columns held
// there.
void TFicheResumeAbsence::ListeResumeAbsenceSurTrierColonnes() {
  R::ColonneTri1() = ListeResumeAbsence->GetColonneTri(1);
  R::ColonneTri2() = ListeResumeAbsence->GetColonneTri(2);
  Recalculer();
}

// The boxes must stay in the order that ModeApresCase numbers them: first cumuls, second cumuls,
// details. The dialog writes the ticks back into cases, and an answer other than 1 leaves the mode
// as it was.
void TFicheResumeAbsence::PanelTitreResumeAbsConfigurationClick() {
  std::vector<TCaseConfirmation> cases = {
      {Traduire("FicRsAbsAfficherCumul2"), R::Cumuls1Affiches()},
      {Traduire("FicRsAbsAfficherCumul"), R::Cumuls2Affiches()},
      {Traduire("FicRsAbsAfficherCoursNonAssure"), R::DetailsAffiches()}};
  TBoutonsMessage boutons;
  boutons.Inclure(mdbOk);
  boutons.Inclure(mdbCancel);
  if (FicConfiNCheckBox::ConfirmerAvecCases(Traduire("FicRsAbsConfigurationListe"), cases,
                                            gmInformation, boutons) != 1)
    return;
  const std::uint8_t mode = FicRsAbs::ModeDesCases(R::ModeAffichage, cases[0].Coche,
                                                   cases[1].Coche, cases[2].Coche);
  // A set of ticks that leads back to the current mode costs no computation.
  if (mode == R::ModeAffichage) return;
  R::ModeAffichage = mode;
  Recalculer();
}

// This handler and the two date handlers below recompute only if the bar reports that the period
// really changed.
void TFicheResumeAbsence::ComboPeriodeChange() {
  if (PanelCombo.ChangerPeriode()) CalculerResume();
}

void TFicheResumeAbsence::DateDebutPickerDateChange() {
  if (PanelCombo.ChangerDebut()) CalculerResume();
}

void TFicheResumeAbsence::DateFinPickerDateChange() {
  if (PanelCombo.ChangerFin()) CalculerResume();
}

}  // namespace zem
