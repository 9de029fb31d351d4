/*
 * Shows the courses not given because of absences, in one form class used for two views: by
 * teacher, with totals per reason below, and by class. WinAssure calculates and holds the rows;
 * the form passes it the selected resources, asks for the display order and paints each cell on
 * demand from those rows. The order vectors hold indexes into WinAssure's rows, so each
 * calculation, level change or branch toggle must be followed by RafraichirListes. The date
 * controls and the options dialog go through a full recalculation, while folding only rebuilds the
 * order. Entrer fills the view and Sortir empties the shared rows.
 */
#include "features/absences/ecrans/FicAssur.h"

#include "features/absences/WinAffAbsence.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace X = WinAssure;
using Traduction::Traduire;

// Several keys serve both views under different columns: FicAssurHint1 describes the first column
// by teacher and the third by class.
const Traduction::TTexte TextesAssur[] = {
    {"FicAssurTitre", "Cours non assurés"},
    {"FicAssurProfesseur", "Professeur"},
    {"FicAssurStrClasse", "Classe"},
    {"FicAssurTitreColMatiere", "Matière"},
    {"FicAssurTitreColClasse", "Classes"},
    {"FicAssurTitreColProf", "Professeur"},
    {"FicAssurTitreColSalle", "Salle"},
    {"FicAssurstrDuree", "Durée"},
    {"FicAssurTitreColDuree", "Durée"},
    {"FicAssurTitreColD_Pond", "D. pond."},
    {"FicAssurTitreColD_Ens", "Prof."},
    {"FicAssurTitreColDate", "Date"},
    {"FicAssurTitreColMotif", "Motif"},
    {"FicAssurTitreColStatut", "St."},
    {"FicAssurTitreColRemplacant", "Remplaçant"},
    {"FicAssurRemplacant", "Remplaçant"},
    {"FicAssurHint1", "Le professeur absent"},
    {"FicAssurHint2", "La matière du cours"},
    {"FicAssurHint3", "Les classes et groupes du cours"},
    {"FicAssurHint4", "La durée non assurée"},
    {"FicAssurHint5", "La durée pondérée"},
    {"FicAssurHint6", "La date et l'heure du cours"},
    {"FicAssurHint7", "Le motif de l'absence"},
    {"FicAssurHint8", "Le statut du motif : administratif ou personnel"},
    {"FicAssurHint9", "Ce qu'est devenu le cours"},
    {"FicAssurHint10", "La salle du cours"},
    {"FicAssurLibelleMotif", "Le motif d'absence"},
    {"FicAssurStatutMotif", "Le statut du motif"},
    {"FicAssurDuree", "La durée non assurée"},
    {"FicAssurDureePonderee", "La durée pondérée"},
    {"FicAssurProfConcernes", "Le nombre de professeurs concernés"},
    {"FicAssurTitreStat", "Totaux par motif"},
    {"FicAssurCalculServices", "Calcul des cours non assurés..."},
    {"FicAssurPeriode", "Période :"},
    {"FicAssurDu", "du"},
    {"FicAssurAu", "au"},
    {"FicAssurHintBtnNiv1Prof", "Les totaux par professeur"},
    {"FicAssurHintBtnNiv2Prof", "Les totaux par professeur et par matière"},
    {"FicAssurHintBtnNiv1Classe", "Les totaux par classe"},
    {"FicAssurHintBtnNiv2Classe", "Les totaux par classe et par matière"},
    {"FicAssurHintBtnNiv3ProfClasse", "Tous les cours"},
    {"FicAssurConfigurationListe", "Afficher aussi les cours"},
    {"FicAssurAfficherRemplacement", "remplacés"},
    {"FicAssurAfficherPermanance", "en permanence"},
    {"FicAssurAfficherCoEnseignement", "maintenus en co-enseignement"},
    {"FicAssurHintConfiguration", "Les cours assurés à afficher"},
    {"WinConstProfesseursMin", "professeurs"},
    {"WinConstClassesMin", "classes"},
};

// Widths by display size (1 to 7).
using TLargeurs = std::array<int, 7>;
constexpr TLargeurs LA{43, 47, 67, 107, 127, 147, 177}, LB{35, 45, 80, 90, 112, 134, 156},
    LC{20, 20, 55, 70, 95, 120, 145}, LD{38, 43, 43, 43, 43, 43, 43},
    LE{70, 90, 100, 125, 120, 120, 120}, LF{68, 73, 88, 138, 148, 158, 158},
    LG{30, 30, 30, 30, 30, 30, 30}, LH{25, 30, 40, 60, 75, 90, 120}, LI{32, 36, 42, 50, 50, 50, 50},
    LJ{40, 50, 60, 60, 60, 60, 60}, LK{62, 72, 72, 80, 84, 88, 92};
// Fixes which width is read in each table: the index is TailleEcran - 1 = 3, so LA gives 107 and
// LB gives 90. It must stay between 1 and 7.
constexpr int TailleEcran = 4;

// The first three are row backgrounds, for first-level totals, subject totals and single courses;
// the last two tell the reason statuses apart.
constexpr TColor CouleurTotal = 0xD8C8B8, CouleurMatiere = 0xF0E6DC, CouleurLigneDetail = 0xFFFFFF,
                 CouleurTexteBleu = 0x7F3F00, CouleurAdministratif = 0x7F6A5A,
                 CouleurPersonnel = 0x3F7F3F;

// The rows shown, in display order, kept between two refreshes.
std::vector<std::size_t> OrdreP, OrdreC;

// Null for any line outside the order, including the -1 that the header line gives. The index
// found in OrdreP is not checked again, so the order must have been rebuilt since the last
// calculation. The pointer is for immediate use: it leads into WinAssure's own rows.
const TServiceAbsentProfesseur* LigneP(int ligne) {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= OrdreP.size()) return nullptr;
  return &X::LignesProfesseurs()[OrdreP[static_cast<std::size_t>(ligne)]];
}
// Same rule as LigneP, for the rows by class.
const TServiceAbsentClasse* LigneC(int ligne) {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= OrdreC.size()) return nullptr;
  return &X::LignesClasses()[OrdreC[static_cast<std::size_t>(ligne)]];
}

// A reason that is not found gives 0, and is therefore drawn as administrative.
std::uint8_t StatutDuMotif(std::uint32_t motif) {
  TGardePosition garde(WinMotifAbsence::Unite());
  return WinMotifAbsence::Unite().AllerA(motif) ? WinMotifAbsence::Unite().Tampon()->StatutMotif : 0;
}

// The status mark: a small box of the status's colour with its letter.
void DessinerStatut(TCanevas& c, const QRect& r, std::uint32_t motif) {
  const bool personnel = StatutDuMotif(motif) != 0;
  // Centred in the column: a cell 30 wide leaves (30 - 18) / 2 = 6 pixels on the left. A row of 19
  // gives a box 16 high, and the minimum of 1 keeps it valid in a very low row.
  const QRect boite(r.left() + (r.width() - 18) / 2, r.top() + 1, 18, std::max(r.height() - 3, 1));
  c.PinceauVide = false;
  c.CouleurPinceau = personnel ? CouleurPersonnel : CouleurAdministratif;
  c.RemplirRect(boite);
  c.CouleurPolice = clWhite;
  c.Police.setBold(true);
  c.EcrireTexteCelluleSansFond(boite, 0, 1,
                               Traduire(personnel ? "LettreBitmapPersonnel" : "LettreBitmapAdministratif"),
                               DT_CENTER);
}

// Draws a square of the reason's colour, then its text. In a row 19 high the square has sides of
// 15 and the text area starts 19 pixels in. Neither fills the rest of the cell, so the caller
// paints the background first.
void DessinerMotif(TCanevas& c, const QRect& r, std::uint32_t motif, const std::string& texte) {
  const int cote = std::max(r.height() - 4, 1);
  c.PinceauVide = false;
  c.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(motif);
  c.RemplirRect(QRect(r.left() + 2, r.top() + 2, cote, cote));
  c.EcrireTexteCelluleSansFond(r.adjusted(cote + 4, 0, 0, 0), 1, 2, texte, DT_LEFT);
}

}  // namespace

namespace FicAssur {

// Registers one factory per view, differing only by the constructor's flag, so no form is built
// until the tree asks for one.
void Initialiser() {
  Traduction::AjouterTextes(TextesAssur);
  WinArborescenceZEM::EnregistrerFiche("ABS", "PROF", "CNASS",
                                       {"TFicheAssure", [] { return new TFicheAssure(true); }});
  WinArborescenceZEM::EnregistrerFiche("ABS", "CLA", "CNASS",
                                       {"TFicheAssureClasses", [] { return new TFicheAssure(false); }});
  // The instances are read when the service is called, not when it is set, so forms may come and
  // go in between; a view that does not exist is skipped.
  WinAffAbsence::Services.AjusterDatesCoursAssures = [] {
    for (TFicheAssure* f : {InstanceProfesseurs, InstanceClasses})
      if (f) f->AjusterDates();
  };
}

// Deleting a null pointer does nothing, so a view that was never opened needs no test.
void Finaliser() {
  delete InstanceProfesseurs;
  delete InstanceClasses;
  InstanceProfesseurs = InstanceClasses = nullptr;
}

}  // namespace FicAssur

// Builds the same widgets for both views; professeurs_ then decides the columns, what is visible
// and which buttons exist. No row is calculated here: that waits for Entrer.
TFicheAssure::TFicheAssure(bool professeurs, QWidget* parent)
    : TFormAffichageZEM(parent), professeurs_(professeurs) {
  // Each view has its own instance pointer, so the form by teacher and the form by class can exist
  // side by side.
  RemplacerInstance(professeurs ? FicAssur::InstanceProfesseurs : FicAssur::InstanceClasses);
  setObjectName(QStringLiteral("FicheAssure"));
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("PanelCoursNonAssures"));
  DefinirPanneauPrincipal(fond);
  auto* colonne = new QVBoxLayout(fond);
  colonne->setContentsMargins(2, 3, 2, 2);
  colonne->setSpacing(3);
  PanelTitreServiceAbsents = new TXeSkinPanelTitre(fond);
  PanelTitreServiceAbsents->setObjectName(QStringLiteral("PanelTitreServiceAbsents"));
  PanelTitreServiceAbsents->SetTypeTitre(TT_Principal);
  PanelTitreServiceAbsents->setFixedHeight(23);
  colonne->addWidget(PanelTitreServiceAbsents);
  // The period controls only report a change; the three handlers decide whether the rows must be
  // calculated again.
  PanelCombo = FicPeriodeAbsence::Creer(
      fond, "FicAssurPeriode", "FicAssurDu", "FicAssurAu", [this] { ComboPeriodeChange(); },
      [this] { DateDebutPickerDateChange(); }, [this] { DateFinPickerDateChange(); });
  colonne->addWidget(PanelCombo.PanelDates);
  ListeServicesAbsents = new TXeSkinListe(fond);
  ListeServicesAbsents->setObjectName(QStringLiteral("ListeServicesAbsents"));
  ListeServicesAbsents->SetDefaultRowHeight(19);
  // The stretch of 2 against 1 for the totals panel gives the course list about two thirds of the
  // height shared between them.
  colonne->addWidget(ListeServicesAbsents, 2);
  PanelFenetreStatsAbsences = new QWidget(fond);
  PanelFenetreStatsAbsences->setObjectName(QStringLiteral("PanelFenetreStatsAbsences"));
  auto* stats = new QVBoxLayout(PanelFenetreStatsAbsences);
  stats->setContentsMargins(0, 5, 0, 0);
  PanelTitreStatsAbsences = new TXeSkinPanelTitre(PanelFenetreStatsAbsences);
  PanelTitreStatsAbsences->setObjectName(QStringLiteral("PanelTitreStatsAbsences"));
  PanelTitreStatsAbsences->setFixedHeight(21);
  stats->addWidget(PanelTitreStatsAbsences);
  ListeStatsAbsences = new TXeSkinListe(PanelFenetreStatsAbsences);
  ListeStatsAbsences->setObjectName(QStringLiteral("ListeStatsAbsences"));
  ListeStatsAbsences->SetDefaultRowHeight(19);
  stats->addWidget(ListeStatsAbsences, 1);
  colonne->addWidget(PanelFenetreStatsAbsences, 1);
  // The totals per reason are shown by teacher only. The panel is still built by class, so
  // ListeStatsAbsences is valid in both views and its columns can be defined without a test.
  PanelFenetreStatsAbsences->setVisible(professeurs_);
  DefinirColonnes();
  DefinirColonnesMotifs();
  TXeSkinListe& l = *ListeServicesAbsents;
  l.SetNombreNiveaux(3);
  // The list numbers its levels 1 to 3 and WinAssure 0 to 2, hence the + 1 here and the - 1 in
  // SpeedButtonClick.
  l.SetNiveauCourant((professeurs_ ? X::NiveauProfesseurs() : X::NiveauClasses()) + 1);
  l.SetBulleBoutonNiveau(1, Traduire(professeurs_ ? "FicAssurHintBtnNiv1Prof" : "FicAssurHintBtnNiv1Classe"));
  l.SetBulleBoutonNiveau(2, Traduire(professeurs_ ? "FicAssurHintBtnNiv2Prof" : "FicAssurHintBtnNiv2Classe"));
  l.SetBulleBoutonNiveau(3, Traduire("FicAssurHintBtnNiv3ProfClasse"));
  l.OnBoutonNiveauClick = [this](TXeSkinListe&) { SpeedButtonClick(); };
  // The button choosing which covered courses to show exists only in the view by class.
  if (!professeurs_) {
    l.SetAvecBoutonCle(true);
    l.SetBulleBoutonCle(Traduire("FicAssurHintConfiguration"));
    l.OnBoutonCleClick = [this](TXeSkinListe&) { TitreListeServicesAbsentsConfigurationClick(); };
  }
}

// The pointer is cleared only if it still designates this form; if another form has taken the
// place, its pointer must be left alone.
TFicheAssure::~TFicheAssure() {
  if (FicAssur::InstanceProfesseurs == this) FicAssur::InstanceProfesseurs = nullptr;
  if (FicAssur::InstanceClasses == this) FicAssur::InstanceClasses = nullptr;
}

std::string TFicheAssure::TitreAffichage() const { return Traduire("FicAssurTitre"); }

// Width wanted for a display size, 0 when the size has none: index 3 gives 793 by teacher and 830
// by class, while indexes 7 and 8, or any index out of range, give 0.
std::int32_t TFicheAssure::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  static const std::int32_t prof[9] = {310, 440, 593, 793, 880, 1000, 1150, 0, 0};
  static const std::int32_t classe[9] = {310, 350, 600, 830, 930, 1055, 1320, 0, 0};
  const int s = static_cast<int>(taille.IndiceTaille);
  if (s < 0 || s > 8) return 0;
  return professeurs_ ? prof[s] : classe[s];
}

// Describes the main list through painting functions. These run long after this method has
// returned, so they capture their settings by value and read the rows at the moment of painting.
void TFicheAssure::DefinirColonnes() {
  const bool enProf = professeurs_;
  // Only the pointer to the key is captured, so the key must be a string literal. The translation
  // is looked up at each painting.
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
    };
  };
  // The background and font of a row, for a column.
  auto preparer = [enProf](TCanevas& c, int ligne, int colonne, bool& avecCours) {
    // Returns false when no row stands at that line, in which case the caller must paint nothing.
    // Otherwise avecCours tells a single course from a total.
    std::uint32_t rangMatiere = 0;
    avecCours = false;
    bool italique = false;
    if (enProf) {
      const TServiceAbsentProfesseur* l = LigneP(ligne);
      if (!l) return false;
      rangMatiere = l->RangMatiere;
      avecCours = l->RangCours != 0;
    } else {
      const TServiceAbsentClasse* l = LigneC(ligne);
      if (!l) return false;
      rangMatiere = l->RangMatiere;
      avecCours = l->RangCours != 0;
      // By class, a teacher's row carrying no duration of its own is set apart in italics.
      italique = X::EstProfesseurSansDuree(*l);
    }
    c.PinceauVide = false;
    // The ranks tell the kind of row: a subject rank of 0 is a first-level total, a course rank of
    // 0 with a subject is a subject total, and both set is a single course.
    c.CouleurPinceau = rangMatiere == 0 ? CouleurTotal
                       : !avecCours && colonne > 1 ? CouleurMatiere
                       : avecCours ? CouleurLigneDetail
                                   : CouleurMatiere;
    // Blue marks the columns that repeat what the rows above already say: the first column in a
    // subject total, the first three in a course row. The rest is black.
    c.CouleurPolice = (rangMatiere != 0 && colonne == 1) || (avecCours && colonne <= 3)
                          ? CouleurTexteBleu
                          : clBlack;
    // Bold and italics are set for every cell, both ways, because the canvas keeps the font left
    // by the cell painted before.
    c.Police.setBold(!avecCours);
    c.Police.setItalic(italique);
    return true;
  };
  using TexteP = std::string (*)(const TServiceAbsentProfesseur&);
  using TexteC = std::string (*)(const TServiceAbsentClasse&);
  // Takes one text function per row type, and the view uses its own. The other is null, and a null
  // one would simply give an empty cell.
  auto cellule = [preparer, enProf](int colonne, TexteP tp, TexteC tc, std::uint32_t format) {
    return [=](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      const int i = ligne - liste.FixedRows();
      TCanevas& c = liste.Canvas();
      bool avecCours = false;
      if (!preparer(c, i, colonne, avecCours)) return;
      const std::string t = enProf ? (tp ? tp(*LigneP(i)) : std::string())
                                   : (tc ? tc(*LigneC(i)) : std::string());
      c.EcrireTexteCellule(r, 3, format == DT_RIGHT ? 2 : 2, t, format);
    };
  };
  // Reason column, with its own painter because of the coloured square.
  auto motif = [preparer, enProf](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                  const QRect& r) {
    const int i = ligne - liste.FixedRows();
    TCanevas& c = liste.Canvas();
    bool avecCours = false;
    if (!preparer(c, i, 7, avecCours)) return;
    // The whole cell is filled first: total rows draw nothing more, and the square and its text do
    // not cover the background.
    c.RemplirRect(r);
    if (enProf) {
      if (avecCours) DessinerMotif(c, r, LigneP(i)->Motif, X::TexteMotifProfesseur(*LigneP(i)));
    } else if (avecCours && LigneC(i)->Professeur != 0) {
      DessinerMotif(c, r, LigneC(i)->Motif, X::TexteMotifClasse(*LigneC(i)));
    }
  };
  // Status column, built like the reason column, but here a teacher is required in both views
  // before the mark is drawn.
  auto statut = [preparer, enProf](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                   const QRect& r) {
    const int i = ligne - liste.FixedRows();
    TCanevas& c = liste.Canvas();
    bool avecCours = false;
    if (!preparer(c, i, 8, avecCours)) return;
    c.RemplirRect(r);
    if (enProf) {
      if (avecCours && LigneP(i)->Professeur != 0) DessinerStatut(c, r, LigneP(i)->Motif);
    } else if (avecCours && LigneC(i)->Professeur != 0) {
      DessinerStatut(c, r, LigneC(i)->Motif);
    }
  };
  // Shared by all the columns, so a branch folds or unfolds from any cell of its row. The header
  // line gives -1, which BasculerBranche ignores.
  auto basculer = [this](TZemCustomList& liste, int, int ligne, bool& continuer,
                         TypeToucheDeValidation&) {
    continuer = false;
    BasculerBranche(ligne - liste.FixedRows());
  };
  const auto s = static_cast<std::size_t>(TailleEcran - 1);
  TXeSkinListe& l = *ListeServicesAbsents;
  // Starting from an empty list lets this method be called again without doubling the columns.
  l.SupprimerColonnes();
  if (enProf) {
    l.AjouterColonne("1", LA[s], titre("FicAssurProfesseur"), nullptr,
                     cellule(1, &X::TexteProfesseur, nullptr, DT_LEFT), basculer, Traduire("FicAssurHint1"));
    l.AjouterColonne("2", LB[s], titre("FicAssurTitreColMatiere"), nullptr,
                     cellule(2, &X::TexteMatiereProfesseur, nullptr, DT_LEFT), basculer,
                     Traduire("FicAssurHint2"));
    l.AjouterColonne("3", LC[s], titre("FicAssurTitreColClasse"), nullptr,
                     cellule(3, &X::TexteClassesProfesseur, nullptr, DT_LEFT), basculer,
                     Traduire("FicAssurHint3"));
    // The two duration columns share the LD widths with a fixed addition: 43 + 7 = 50 here and 43
    // + 12 = 55 for the weighted one.
    l.AjouterColonne("4", LD[s] + 7, titre("FicAssurstrDuree"), nullptr,
                     cellule(4, &X::TexteDureeProfesseur, nullptr, DT_RIGHT), basculer,
                     Traduire("FicAssurHint4"));
    l.AjouterColonne("5", LD[s] + 12, titre("FicAssurTitreColD_Pond"), nullptr,
                     cellule(5, &X::TexteDureePondereeProfesseur, nullptr, DT_RIGHT), basculer,
                     Traduire("FicAssurHint5"));
    l.AjouterColonne("6", LE[s], titre("FicAssurTitreColDate"), nullptr,
                     cellule(6, &X::TexteDateProfesseur, nullptr, DT_LEFT), basculer,
                     Traduire("FicAssurHint6"));
    l.AjouterColonne("7", LF[s], titre("FicAssurTitreColMotif"), nullptr, motif, basculer,
                     Traduire("FicAssurHint7"));
    l.AjouterColonne("8", LG[s], titre("FicAssurTitreColStatut"), nullptr, statut, basculer,
                     Traduire("FicAssurHint8"));
    l.AjouterColonne("9", LA[s], titre("FicAssurTitreColRemplacant"), nullptr,
                     cellule(9, &X::TexteEtatProfesseur, nullptr, DT_LEFT), basculer,
                     Traduire("FicAssurHint9"));
  } else {
    // The view by class puts the teacher third and the room fourth, and has no weighted duration.
    // Date, reason and status keep numbers 6, 7 and 8 in both views, which the numbers passed to
    // preparer rely on.
    l.AjouterColonne("1", LA[s], titre("FicAssurStrClasse"), nullptr,
                     cellule(1, nullptr, &X::TexteClasse, DT_LEFT), basculer, Traduire("FicAssurHint3"));
    l.AjouterColonne("2", LB[s], titre("FicAssurTitreColMatiere"), nullptr,
                     cellule(2, nullptr, &X::TexteMatiereClasse, DT_LEFT), basculer,
                     Traduire("FicAssurHint2"));
    l.AjouterColonne("3", LA[s], titre("FicAssurTitreColProf"), nullptr,
                     cellule(3, nullptr, &X::TexteProfesseurClasse, DT_LEFT), basculer,
                     Traduire("FicAssurHint1"));
    l.AjouterColonne("4", LH[s], titre("FicAssurTitreColSalle"), nullptr,
                     cellule(4, nullptr, &X::TexteSalleClasse, DT_LEFT), basculer,
                     Traduire("FicAssurHint10"));
    l.AjouterColonne("5", LI[s], titre("FicAssurTitreColDuree"), nullptr,
                     cellule(5, nullptr, &X::TexteDureeClasse, DT_RIGHT), basculer,
                     Traduire("FicAssurHint4"));
    l.AjouterColonne("6", LE[s], titre("FicAssurTitreColDate"), nullptr,
                     cellule(6, nullptr, &X::TexteDateClasse, DT_LEFT), basculer,
                     Traduire("FicAssurHint6"));
    l.AjouterColonne("7", LF[s], titre("FicAssurTitreColMotif"), nullptr, motif, basculer,
                     Traduire("FicAssurHint7"));
    l.AjouterColonne("8", LG[s], titre("FicAssurTitreColStatut"), nullptr, statut, basculer,
                     Traduire("FicAssurHint8"));
    l.AjouterColonne("9", LA[s], titre("FicAssurRemplacant"), nullptr,
                     cellule(9, nullptr, &X::TexteEtatClasse, DT_LEFT), basculer,
                     Traduire("FicAssurHint9"));
  }
  // Only the header exists at this point; RafraichirListes gives the list its real number of rows.
  l.SetRowCount(1);
  l.SetFixedRows(1);
  TZemOptions options = l.GetZemOptions();
  options.Inclure(AvecModification);
  l.SetZemOptions(options);
}

// Columns of the totals per reason. Unlike the main list there is no order vector: line i shows
// entry i of TotauxMotifs directly.
void TFicheAssure::DefinirColonnesMotifs() {
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
    };
  };
  auto cellule = [](int colonne) {
    return [colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      const int i = ligne - liste.FixedRows();
      const auto& totaux = X::TotauxMotifs();
      // The totals may have been emptied or shortened since the list was last sized, so a line
      // beyond them paints nothing.
      if (i < 0 || static_cast<std::size_t>(i) >= totaux.size()) return;
      const TTotalMotifAbsence& t = totaux[static_cast<std::size_t>(i)];
      TCanevas& c = liste.Canvas();
      c.PinceauVide = false;
      c.CouleurPinceau = CouleurLigneDetail;
      c.CouleurPolice = clBlack;
      // The header painter leaves the font bold on this same canvas, so it is reset for each cell.
      c.Police.setBold(false);
      switch (colonne) {
        case 1:
          // The square and the status box cover only part of the cell, so the background is
          // painted before them.
          c.RemplirRect(r);
          DessinerMotif(c, r, t.Motif, WinMotifAbsence::LibelleMotifAbsence(t.Motif));
          break;
        case 2:
          c.RemplirRect(r);
          DessinerStatut(c, r, t.Motif);
          break;
        case 3:
          c.EcrireTexteCellule(r, 3, 2, X::TexteDureeMotif(t), DT_RIGHT);
          break;
        case 4:
          c.EcrireTexteCellule(r, 3, 2, X::TexteDureePondereeMotif(t), DT_RIGHT);
          break;
        default:
          // Column 5 shows how many teachers the reason concerns, from the size of the list kept
          // in the total.
          c.EcrireTexteCellule(r, 3, 2, std::to_string(t.Professeurs.size()), DT_RIGHT);
          break;
      }
    };
  };
  const auto s = static_cast<std::size_t>(TailleEcran - 1);
  TXeSkinListe& l = *ListeStatsAbsences;
  l.SupprimerColonnes();
  l.AjouterColonne("1", LF[s], titre("FicAssurTitreColMotif"), nullptr, cellule(1), nullptr,
                   Traduire("FicAssurLibelleMotif"));
  l.AjouterColonne("2", LJ[s], titre("FicAssurTitreColStatut"), nullptr, cellule(2), nullptr,
                   Traduire("FicAssurStatutMotif"));
  l.AjouterColonne("3", LK[s], titre("FicAssurTitreColDuree"), nullptr, cellule(3), nullptr,
                   Traduire("FicAssurDuree"));
  l.AjouterColonne("4", LK[s], titre("FicAssurTitreColD_Pond"), nullptr, cellule(4), nullptr,
                   Traduire("FicAssurDureePonderee"));
  l.AjouterColonne("5", LA[s], titre("FicAssurTitreColD_Ens"), nullptr, cellule(5), nullptr,
                   Traduire("FicAssurProfConcernes"));
  l.SetRowCount(1);
  l.SetFixedRows(1);
}

// entre_ is set first, so that AjusterDates acts from now on. The caption set here is the plain
// one; by teacher, Calculer then replaces it with one naming the selection.
void TFicheAssure::Entrer() {
  entre_ = true;
  PanelTitreStatsAbsences->SetCaption(Traduire("FicAssurTitreStat"));
  Actualiser(0);
}

// The orders are emptied along with WinAssure's rows: a leftover index would make LigneP or LigneC
// read past the end of an empty vector if the list were painted again.
void TFicheAssure::Sortir() {
  entre_ = false;
  X::Vider();
  OrdreP.clear();
  OrdreC.clear();
}

// Reads the current selection, has WinAssure calculate the rows and sets the titles. It does not
// touch the lists, so the caller must go on with RafraichirListes.
void TFicheAssure::Calculer() {
  std::size_t n = 0;
  std::string nom;
  if (professeurs_) {
    std::vector<std::uint32_t> profs;
    const TListeNumeros& sel = WinAffichage::InfosListe(2).Selection;
    // Selection lists are numbered from 1, with Nombre included.
    for (std::uint32_t i = 1; i <= sel.Nombre; ++i) profs.push_back(sel.Valeur(i));
    n = profs.size();
    // The title names the teacher, or counts them when there are several.
    if (n >= 1) nom = WinProfesseur::LibelleProfesseur(profs[0], 2);
    auto calcul = [&] { X::CalculerServicesAbsentsProfesseurs(profs); };
    // From 11 teachers on, the calculation runs behind a waiting message; up to 10 it runs
    // directly.
    if (n > 10)
      Patience::ExecuterEnPatientant(Traduire("FicAssurCalculServices"), calcul);
    else
      calcul();
    PanelTitreServiceAbsents->SetCaption(
        TitreAvecRessource(nom, static_cast<std::int32_t>(n), Traduire("WinConstProfesseursMin")));
    // One teacher gives the name before the caption, three give "3 professeurs - Totaux par
    // motif", and an empty selection gives the caption alone.
    std::string stat;
    if (n == 1) {
      stat = nom;
      stat += " - ";
    } else if (n > 1) {
      stat = std::to_string(n);
      stat += ' ';
      stat += Traduire("WinConstProfesseursMin");
      stat += " - ";
    }
    stat += Traduire("FicAssurTitreStat");
    PanelTitreStatsAbsences->SetCaption(stat);
    return;
  }
  std::vector<X::TRessourceClasse> ressources;
  const TListeNumeros& sel = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t i = 1; i <= sel.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0, numeroElement = 0, genreElement = 0;
    // An element that leads to no resource is skipped, without stopping the others.
    if (!WinAffRessource::RessourceDeLElement(3, sel.Valeur(i), numero, genre, numeroElement,
                                              genreElement))
      continue;
    // Only genres 2 and 3 are kept, so n, the title and the waiting threshold count the resources
    // retained and not the elements selected.
    if (genre == 2 || genre == 3) ressources.push_back({static_cast<std::uint8_t>(genre), numero});
  }
  n = ressources.size();
  if (n >= 1) nom = WinAffRessource::NomRessource(ressources[0].Genre, ressources[0].Numero, 2, 1);
  auto calcul = [&] { X::CalculerServicesAbsentsClasses(ressources); };
  if (n > 10)
    Patience::ExecuterEnPatientant(Traduire("FicAssurCalculServices"), calcul);
  else if (n > 0)
    calcul();
  PanelTitreServiceAbsents->SetCaption(
      TitreAvecRessource(nom, static_cast<std::int32_t>(n), Traduire("WinConstClassesMin")));
}

// Full refresh, in a fixed order: the period controls are adjusted before the calculation, and the
// lists are sized after it.
void TFicheAssure::Actualiser(std::int32_t) {
  PanelCombo.Ajuster();
  Calculer();
  // The level is held by WinAssure and not by the form, so the list's buttons are brought back in
  // line with it each time.
  ListeServicesAbsents->SetNiveauCourant((professeurs_ ? X::NiveauProfesseurs() : X::NiveauClasses()) + 1);
  RafraichirListes();
}

// Reached through the service set in Initialiser. A view that has not been entered is left alone,
// as Actualiser will adjust its dates on entry. Nothing is recalculated here.
void TFicheAssure::AjusterDates() {
  if (entre_) PanelCombo.Ajuster();
}

// For a change of period or options made within the view: the period controls and the level
// buttons are already right, so only the rows are redone.
void TFicheAssure::RecalculerServicesAbsents() {
  Calculer();
  RafraichirListes();
}

// Brings the lists back in line with WinAssure. Both orders are rebuilt whichever view is shown,
// so neither keeps indexes from an earlier calculation.
void TFicheAssure::RafraichirListes() {
  OrdreP = X::Ordre(true);
  OrdreC = X::Ordre(false);
  ListeServicesAbsents->InitialiserLignes(
      static_cast<int>(professeurs_ ? OrdreP.size() : OrdreC.size()), 2, 0);
  ListeServicesAbsents->update();
  // The totals list is hidden by class, so it is sized and repainted by teacher only.
  if (professeurs_) {
    ListeStatsAbsences->InitialiserLignes(static_cast<int>(X::TotauxMotifs().size()), 2, 0);
    ListeStatsAbsences->update();
  }
}

void TFicheAssure::SpeedButtonClick() {
  // Button 1 becomes level 0 and button 3 level 2; the clamp keeps any other value within what
  // WinAssure is given.
  const std::int32_t niveau = std::clamp(ListeServicesAbsents->NiveauCourant() - 1, 0, 2);
  // Pressing the button of the current level stops here, so the base is not marked as modified for
  // nothing.
  if (niveau == (professeurs_ ? X::NiveauProfesseurs() : X::NiveauClasses())) return;
  X::ChangerNiveau(professeurs_, niveau);
  UniteTable::SignalerBaseModifiee();
  RafraichirListes();
}

// The line is passed as a display position and not translated through OrdreP or OrdreC, so the
// order on screen must be the one WinAssure gives at that moment. The lists are rebuilt only if
// the toggle reports a change.
void TFicheAssure::BasculerBranche(int ligne) {
  if (ligne < 0) return;
  if (X::BasculerBranche(professeurs_, static_cast<std::size_t>(ligne))) RafraichirListes();
}

void TFicheAssure::TitreListeServicesAbsentsConfigurationClick() {
  // The boxes start from the current options but work on copies, so leaving the dialog without
  // confirming changes nothing.
  std::vector<TCaseConfirmation> cases = {
      {Traduire("FicAssurAfficherRemplacement"), X::AfficherRemplacements},
      {Traduire("FicAssurAfficherPermanance"), X::AfficherPermanences},
      {Traduire("FicAssurAfficherCoEnseignement"), X::AfficherCoEnseignements}};
  TBoutonsMessage boutons;
  boutons.Inclure(mdbOk);
  boutons.Inclure(mdbCancel);
  if (FicConfiNCheckBox::ConfirmerAvecCases(Traduire("FicAssurConfigurationListe"), cases, gmInformation,
                                            boutons) != 1)
    return;
  // Options are read back by position, so these three lines must keep the order of the boxes
  // above.
  X::AfficherRemplacements = cases[0].Coche;
  X::AfficherPermanences = cases[1].Coche;
  X::AfficherCoEnseignements = cases[2].Coche;
  // Redrawing would not be enough: the choice changes which courses are shown, so the rows are
  // calculated again.
  RecalculerServicesAbsents();
}

// The period controls apply the choice themselves and return whether anything is to be redone; on
// false the calculation, which can be long, is spared. The two date handlers below work alike.
void TFicheAssure::ComboPeriodeChange() {
  if (PanelCombo.ChangerPeriode()) RecalculerServicesAbsents();
}

void TFicheAssure::DateDebutPickerDateChange() {
  if (PanelCombo.ChangerDebut()) RecalculerServicesAbsents();
}

void TFicheAssure::DateFinPickerDateChange() {
  if (PanelCombo.ChangerFin()) RecalculerServicesAbsents();
}

}  // namespace zem
