/*
 * Compares record counts before and after a base merge or a conversion in a modal window, working
 * from its own copy of the run's report. The constructor builds empty controls and ends with
 * FormCreate, which fixes the rows, columns and captions; showing the window runs FormShow, which
 * sets what is visible and then has Disposer place it all from measured sizes. The list's cells
 * are drawn by callbacks that ask TexteCellule and EnRouge, and both find their data through
 * lignes_ and colonnes_. Initialiser puts AfficherRapport into WinFusion's dialogue table, which
 * is how a run reaches this window.
 */
#include "ui/store/FicRapportFusion.h"

#include <algorithm>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// Placeholders are filled by position, so a reworded text must keep their kinds and order: the
// sequences text takes an integer and then two strings, the period text one string.
const Traduction::TTexte TextesFicRapportFusion[] = {
    {"FicRapportFusionMatieres", "Matières"},
    {"FicRapportFusionProfesseurs", "Professeurs"},
    {"FicRapportFusionClasses", "Classes"},
    {"FicRapportFusionParties", "Parties de classe"},
    {"FicRapportFusionGroupes", "Groupes"},
    {"FicRapportFusionEleves", "Élèves"},
    {"FicRapportFusionSalles", "Salles"},
    {"FicRapportFusionSites", "Sites"},
    {"FicRapportFusionMefs", "MEF"},
    {"FicRapportFusionServicesPrev", "Services prévisionnels"},
    {"FicRapportFusionCours", "Cours"},
    {"FicRapportFusionDontEnEchec", "dont en échec"},
    {"FicRapportFusionAbsences", "Absences"},
    {"FicRapportFusionConseils", "Conseils de classe"},
    {"FicRapportFusionRencontres", "Rencontres"},
    {"FicRapportFusionTitreFusion", "Résultats de la fusion"},
    {"FicRapportFusionTitreConversion", "Résultats de la conversion"},
    {"FicRapportFusionLesDonneesBase", "Les données de la base"},
    {"FicRapportFusionImporteesDansBase", "ont été importées dans la base"},
    {"FicRapportFusionImporteesDansPeriode", "ont été importées dans la période %s de la base"},
    {"FicRapportFusionBaseConvertie", "La base convertie est"},
    {"FicRapportFusionModifsEffectuees", "Modifications effectuées :"},
    {"FicRapportFusionPasHoraire", "Pas horaire :"},
    {"FicRapportFusionNbSequences", "Séquences :"},
    {"FicRapportFusionDateDebut", "Début de l'année :"},
    {"FicRapportFusionDateFin", "Fin de l'année :"},
    {"FicRapportFusionPremierJour", "Premier jour de la semaine :"},
    {"FicRapportFusionJoursOuvres", "Jours ouvrés :"},
    {"FicRapportFusionAucune", "Aucune modification de la grille."},
    {"FicRapportFusionFermer", "Fermer"},
    {"FicRapportFusion1Heure", "1 heure"},
    {"FicRapportFusionMinutes", "minutes"},
    {"FicRapportFusionNbreSequences", "%d séquences (début %s, fin %s)"},
    {"FicRapportFusionNombreDonnees", "Nombre de données"},
    {"FicRapportFusionInitiales", "Initiales"},
    {"FicRapportFusionAFusionner", "À fusionner"},
    {"FicRapportFusionApresFusion", "Après fusion"},
    {"FicRapportFusionAvantConversion", "Avant conversion"},
    {"FicRapportFusionApresConversion", "Après conversion"},
    {"FicRapportFusionCoursNonImportes",
     "%d cours n'ont pas été importés : leurs classes sont découpées autrement."},
    {"FicRapportFusionRelationSallesNonImportees",
     "Certaines salles n'ont pas été mises dans leur groupe de salles."},
};

using Traduction::Traduire;

// Indexed by the report's own row number, not by the row on screen, so the order must follow
// WinFusion's line constants. The "dont en échec" key comes back three times, once under each kind
// that has a failure count. If NombreLignesRapport grows without a key being added here, the extra
// entries are null pointers and the compiler does not complain.
const char* const ClesLignes[WinFusion::NombreLignesRapport] = {
    "FicRapportFusionMatieres",     "FicRapportFusionProfesseurs", "FicRapportFusionClasses",
    "FicRapportFusionParties",      "FicRapportFusionGroupes",     "FicRapportFusionEleves",
    "FicRapportFusionSalles",       "FicRapportFusionSites",       "FicRapportFusionMefs",
    "FicRapportFusionServicesPrev", "FicRapportFusionCours",       "FicRapportFusionDontEnEchec",
    "FicRapportFusionAbsences",     "FicRapportFusionConseils",    "FicRapportFusionDontEnEchec",
    "FicRapportFusionRencontres",   "FicRapportFusionDontEnEchec",
};

// These rows count the failures within the row just above them; TexteCellule indents their labels
// to show it.
bool EstSousLigne(int ligne) {
  return ligne == WinFusion::LigneCoursEnEchec || ligne == WinFusion::LigneConseilsEnEchec ||
         ligne == WinFusion::LigneRencontresNonPlacees;
}

// The sign is written apart from the digits: 2 gives "+ 2", -1 gives "- 1" and 0 gives a bare "0".
// Negating first keeps to_string from adding a second minus.
std::string Decalage(std::int32_t heures) {
  if (heures > 0) return "+ " + std::to_string(heures);
  if (heures < 0) return "- " + std::to_string(-heures);
  return "0";
}

// Turns places per hour into the length of one place by integer division: 4 gives "15 minutes", 7
// gives "8 minutes". One place per hour has its own wording, and zero or a negative number gives
// "0 minutes" rather than a division by zero.
std::string PasHoraire(std::int32_t placesParHeure) {
  if (placesParHeure == 1) return Traduire("FicRapportFusion1Heure");
  return std::to_string(placesParHeure > 0 ? 60 / placesParHeure : 0) + " " +
         Traduire("FicRapportFusionMinutes");
}

// Days run from 1 to 7 while the table of names starts at 0. A number outside that range gives an
// empty name instead of a read past the table.
std::string NomJour(std::int32_t jour) {
  return jour >= 1 && jour <= 7 ? Regional().NomsJoursLongs[static_cast<std::size_t>(jour - 1)]
                                : std::string();
}

// The worked days in week order, by their names.
std::string JoursOuvres(const TRapportFusion::TGrille& g) {
  std::string texte;
  // Flag i stands for the i-th day counted from PremierJour, not for a fixed weekday, so the same
  // flags name other days when the week starts elsewhere.
  for (std::size_t i = 0; i < g.JoursOuvres.size(); ++i) {
    if (!g.JoursOuvres[i]) continue;
    if (!texte.empty()) texte += ", ";
    // Brings the day back into 1 to 7 past the end of the week: with PremierJour 7 and i 1, (7 - 1
    // + 1) % 7 + 1 gives 1.
    texte += NomJour(static_cast<std::int32_t>((g.PremierJour - 1 + static_cast<int>(i)) % 7) + 1);
  }
  return texte;
}

std::string DateCourte(double date) { return FormatDateTime(Regional().FormatDateCourt, date); }

}  // namespace

// The report is copied into rapport_, so the form does not depend on the caller's object once
// built. The sizes given to the controls here are provisional; Disposer sets most of them again at
// show time.
TFicheRapportFusion::TFicheRapportFusion(const TRapportFusion& rapport, QWidget* owner)
    : TXeSkinFormArrondie(owner), rapport_(rapport) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheRapportFusion"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  PanelRapportFusion = Panneau(c, "PanelRapportFusion");
  PanelInfos = Panneau(PanelRapportFusion, "PanelInfos");
  LabelInfo1 = Label(PanelInfos, "LabelInfo1", "", QRect(0, 0, 400, 18));
  LabelNomBase1 = Label(PanelInfos, "LabelNomBase1", "", QRect(10, 18, 390, 18));
  LabelInfo2 = Label(PanelInfos, "LabelInfo2", "", QRect(0, 36, 400, 18));
  LabelNomBase2 = Label(PanelInfos, "LabelNomBase2", "", QRect(10, 54, 390, 18));
  for (QLabel* l : {LabelNomBase1, LabelNomBase2}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  PanelModifSurConversion = Panneau(PanelRapportFusion, "PanelModifSurConversion");
  LabelModificationsTitre =
      Label(PanelModifSurConversion, "LabelModificationsTitre", "", QRect(0, 0, 400, 18));
  // Ties each modification row of the form to the object names of its three controls, so that one
  // loop can build the six rows alike.
  struct Def {
    TLigneModification* ligne;
    const char* panel;
    const char* titre;
    const char* valeur;
  };
  const Def defs[] = {
      {&PanelPasHoraire, "PanelPasHoraire", "LabelPasHoraire", "LabelValeurPasHoraire"},
      {&PanelNbSequences, "PanelNbSequences", "LabelNbSequences", "LabelValeurNbSequences"},
      {&PanelDateDebut, "PanelDateDebut", "LabelDateDebut", "LabelValeurDateDebut"},
      {&PanelDateFin, "PanelDateFin", "LabelDateFin", "LabelValeurDateFin"},
      {&PanelPremierJour, "PanelPremierJour", "LabelPremierJour", "LabelValeurPremierJour"},
      {&PanelJoursOuvres, "PanelJoursOuvres", "LabelJoursOuvres", "LabelValeurJoursOuvres"},
  };
  for (const Def& d : defs) {
    d.ligne->Panel = Panneau(PanelModifSurConversion, d.panel);
    d.ligne->Titre = Label(d.ligne->Panel, d.titre, "", QRect(0, 0, 170, 18));
    // The value starts at x 175, just past the 170-pixel title. Disposer adds the same 175 when it
    // computes widths, so the two must change together.
    d.ligne->Valeur = Label(d.ligne->Panel, d.valeur, "", QRect(175, 0, 300, 18));
  }
  PanelAucuneModification =
      Label(PanelModifSurConversion, "PanelAucuneModification", "", QRect(0, 0, 400, 18));
  ListeDonnees = new TXeSkinListe(PanelRapportFusion);
  ListeDonnees->setObjectName(QStringLiteral("ListeDonnees"));
  PanelAutre = Panneau(PanelRapportFusion, "PanelAutre");
  LabelRelationSallesNonImportees =
      Label(PanelAutre, "LabelRelationSallesNonImportees", "", QRect(0, 0, 400, 18));
  LabelCoursNonImportes = Label(PanelAutre, "LabelCoursNonImportes", "", QRect(0, 18, 400, 18));
  // Wrapping makes the height of these two messages depend on their width; Disposer relies on it
  // when it asks for heightForWidth.
  for (QLabel* l : {LabelRelationSallesNonImportees, LabelCoursNonImportes}) l->setWordWrap(true);
  PanelBouton = Panneau(c, "PanelBouton");
  BtnFermer = Bouton(PanelBouton, "BtnFermer", "", mrOk, QRect(0, 0, 95, 25));
  BtnFermer->SetDefault(true);
  // Comes last because it writes into nearly every control created above.
  FormCreate();
}

void TFicheRapportFusion::FormCreate() {
  const bool conversion = rapport_.Conversion;
  // lignes_ maps screen rows to report rows: row n of the list, counting the titles as row 0, is
  // lignes_[n - 1]. A conversion starts at the courses and leaves out the kinds before them; the
  // pupils' row is also left out when the report has AvecEleves unset.
  lignes_.clear();
  for (int l = conversion ? WinFusion::LigneCours : 0; l < WinFusion::NombreLignesRapport; ++l)
    if (l != WinFusion::LigneEleves || rapport_.AvecEleves) lignes_.push_back(l);
  SetCaption(
      Traduire(conversion ? "FicRapportFusionTitreConversion" : "FicRapportFusionTitreFusion"));
  // A conversion has a single base to name, so the second pair of labels is hidden and Disposer
  // halves the height of PanelInfos.
  if (conversion) {
    LabelInfo1->setText(VersQString(Traduire("FicRapportFusionBaseConvertie")));
    LabelNomBase1->setText(VersQString(rapport_.NomSource));
    LabelInfo2->hide();
    LabelNomBase2->hide();
  } else {
    LabelInfo1->setText(VersQString(Traduire("FicRapportFusionLesDonneesBase")));
    LabelNomBase1->setText(VersQString(rapport_.NomSource));
    // An empty PeriodeImport means the data went into the whole base; otherwise the period's name
    // fills the %s of the other text.
    LabelInfo2->setText(
        VersQString(rapport_.PeriodeImport.empty()
                        ? Traduire("FicRapportFusionImporteesDansBase")
                        : Traduction::TraduireFormat("FicRapportFusionImporteesDansPeriode",
                                                     rapport_.PeriodeImport)));
    LabelNomBase2->setText(VersQString(rapport_.NomCible));
  }
  LabelModificationsTitre->setText(VersQString(Traduire("FicRapportFusionModifsEffectuees")));
  PanelPasHoraire.Titre->setText(VersQString(Traduire("FicRapportFusionPasHoraire")));
  PanelNbSequences.Titre->setText(VersQString(Traduire("FicRapportFusionNbSequences")));
  PanelDateDebut.Titre->setText(VersQString(Traduire("FicRapportFusionDateDebut")));
  PanelDateFin.Titre->setText(VersQString(Traduire("FicRapportFusionDateFin")));
  PanelPremierJour.Titre->setText(VersQString(Traduire("FicRapportFusionPremierJour")));
  PanelJoursOuvres.Titre->setText(VersQString(Traduire("FicRapportFusionJoursOuvres")));
  PanelAucuneModification->setText(VersQString(Traduire("FicRapportFusionAucune")));
  BtnFermer->SetCaption(Traduire("FicRapportFusionFermer"));

  // The list: the label column fixed, no selection, grid lines.
  colonnes_ = conversion ? std::vector<std::string>{"colLibelle", "colSource", "colDestApres"}
                         : std::vector<std::string>{"colLibelle", "colDestAvant", "colSource",
                                                    "colDestApres"};
  // Must have as many entries as colonnes_, since the loop below indexes both with i. The widths
  // add up to 420 pixels for a conversion and 440 for a merge.
  const std::vector<int> largeurs =
      conversion ? std::vector<int>{140, 150, 130} : std::vector<int>{140, 100, 100, 100};
  // Dropping the old columns first lets FormCreate run again without doubling them.
  ListeDonnees->SupprimerColonnes();
  for (std::size_t i = 0; i < colonnes_.size(); ++i) {
    // A separate constant, captured by value, so that each callback keeps its own column after the
    // loop has moved on.
    const int colonne = static_cast<int>(i);
    ListeDonnees->AjouterColonne(
        colonnes_[i], largeurs[i],
        [this, colonne](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          // Row 0 asks TexteCellule for the column's title.
          l.Canvas().EcrireTexteCellule(r, 3, 2, TexteCellule(colonne, 0), DT_CENTER);
        },
        nullptr,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          TCanevas& canevas = l.Canvas();
          // The canvas outlives this cell, so the font colour is saved and put back; otherwise the
          // red would spill over into whatever is drawn next.
          const TColor avant = canevas.CouleurPolice;
          if (EnRouge(colonne, ligne)) canevas.CouleurPolice = clRed;
          // Labels are left-aligned and the counts right-aligned, so that their digits line up.
          canevas.EcrireTexteCellule(r, 3, 2, TexteCellule(colonne, ligne),
                                     colonne == 0 ? 0 : DT_RIGHT);
          canevas.CouleurPolice = avant;
        },
        nullptr, "");
  }
  TZemCustomList& interne = *ListeDonnees->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  ListeDonnees->SetScrollBars(TScrollStyle::ssNone);
  ListeDonnees->SetFixedCols(1);
  ListeDonnees->SetDefaultRowHeight(18);
  ListeDonnees->InitialiserLignes(static_cast<int>(lignes_.size()), 0, 0);
  // One more than the data rows, for the titles, which the single fixed row below then holds.
  // TexteCellule and EnRouge count rows the same way.
  ListeDonnees->SetRowCount(static_cast<int>(lignes_.size()) + 1);
  ListeDonnees->SetFixedRows(1);
  TListOptions options = ListeDonnees->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(o);
  options.Exclure(goRangeSelect);
  ListeDonnees->SetOptions(options);
  connect(BtnFermer, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
}

// Expects a row from 1 to lignes_.size(), already checked by the caller: row 0 would turn into a
// huge index. Any column other than the two tested yields the "after" count, so the label column
// must not be passed.
std::uint32_t TFicheRapportFusion::Valeur(const std::string& colonne, int ligne) const {
  const auto l = static_cast<std::size_t>(lignes_[static_cast<std::size_t>(ligne - 1)]);
  if (colonne == "colDestAvant") return rapport_.Avant[l];
  if (colonne == "colSource") return rapport_.Source[l];
  return rapport_.Apres[l];
}

std::string TFicheRapportFusion::TexteCellule(int colonne, int ligne) const {
  // The row may equal lignes_.size() because row 0 is the titles: with 7 data rows, 0 to 7 are
  // valid. Anything outside gives an empty text.
  if (colonne < 0 || static_cast<std::size_t>(colonne) >= colonnes_.size() || ligne < 0 ||
      static_cast<std::size_t>(ligne) > lignes_.size())
    return {};
  const std::string& nom = colonnes_[static_cast<std::size_t>(colonne)];
  if (ligne == 0) {
    if (nom == "colLibelle") return Traduire("FicRapportFusionNombreDonnees");
    if (nom == "colDestAvant") return Traduire("FicRapportFusionInitiales");
    // The same column carries two meanings: the state before for a conversion, the base being
    // merged in for a merge.
    if (nom == "colSource")
      return Traduire(rapport_.Conversion ? "FicRapportFusionAvantConversion"
                                          : "FicRapportFusionAFusionner");
    return Traduire(rapport_.Conversion ? "FicRapportFusionApresConversion"
                                        : "FicRapportFusionApresFusion");
  }
  const int l = lignes_[static_cast<std::size_t>(ligne - 1)];
  if (nom == "colLibelle")
    return (EstSousLigne(l) ? std::string(5, ' ') : std::string()) + Traduire(ClesLignes[l]);
  return std::to_string(Valeur(nom, ligne));
}

// The reference differs by run: a conversion compares "after" with the source, a merge with the
// target's initial count. A merge going from 40 to 45 is red, one that stays at 40 is not. Titles
// and the other columns are ruled out before any count is read.
bool TFicheRapportFusion::EnRouge(int colonne, int ligne) const {
  if (ligne <= 0 || static_cast<std::size_t>(ligne) > lignes_.size() || colonne < 0 ||
      colonnes_[static_cast<std::size_t>(colonne)] != "colDestApres")
    return false;
  return Valeur("colDestApres", ligne) !=
         Valeur(rapport_.Conversion ? "colSource" : "colDestAvant", ligne);
}

// The visibility and layout are worked out again at each show, after the base class has handled
// the event.
void TFicheRapportFusion::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheRapportFusion::FormShow() {
  PanelModifSurConversion->setVisible(rapport_.Conversion);
  if (rapport_.Conversion) {
    const TRapportFusion::TGrille &a = rapport_.GrilleAvant, &n = rapport_.GrilleApres;
    // Writes the new value even when the row stays hidden, and hands the change flag back so that
    // the calls can be added up in une.
    const auto montrer = [](TLigneModification& ligne, bool change, const std::string& valeur) {
      ligne.Panel->setVisible(change);
      ligne.Valeur->setText(VersQString(valeur));
      return change;
    };
    bool une = false;
    // The |= matters: it has no short circuit, so each row is still updated after a first change
    // has been found. With || the later rows would keep their old state.
    une |= montrer(PanelPasHoraire, a.PlacesParHeure != n.PlacesParHeure,
                   PasHoraire(n.PlacesParHeure));
    // The row also appears when only the start or end of the day moved. With 10 sequences in both
    // grids and shifts of 1 and -1 it reads "10 séquences (début + 1, fin - 1)".
    une |= montrer(PanelNbSequences,
                   a.HeuresParJour != n.HeuresParJour || rapport_.DecalageDebut != 0 ||
                       rapport_.DecalageFin != 0,
                   Format(Traduire("FicRapportFusionNbreSequences"), n.HeuresParJour,
                          Decalage(rapport_.DecalageDebut), Decalage(rapport_.DecalageFin)));
    une |= montrer(PanelDateDebut, a.DateDebut != n.DateDebut, DateCourte(n.DateDebut));
    une |= montrer(PanelDateFin, a.DateFin != n.DateFin, DateCourte(n.DateFin));
    une |= montrer(PanelPremierJour, a.PremierJour != n.PremierJour, NomJour(n.PremierJour));
    // Compared by name rather than by flag, as equal flags under another first day stand for other
    // days. The text follows the week's order, so moving the start of a week with seven worked
    // days also counts as a change.
    une |= montrer(PanelJoursOuvres, JoursOuvres(a) != JoursOuvres(n), JoursOuvres(n));
    // Says explicitly that the grid is the same, rather than leaving a title with nothing under
    // it.
    PanelAucuneModification->setVisible(!une);
  }
  LabelCoursNonImportes->setVisible(rapport_.CoursNonImportes != 0);
  LabelCoursNonImportes->setText(
      VersQString(Format(Traduire("FicRapportFusionCoursNonImportes"), rapport_.CoursNonImportes)));
  LabelRelationSallesNonImportees->setVisible(rapport_.RelationsSallesNonImportees != 0);
  LabelRelationSallesNonImportees->setText(
      VersQString(Traduire("FicRapportFusionRelationSallesNonImportees")));
  PanelAutre->setVisible(rapport_.CoursNonImportes != 0 || rapport_.RelationsSallesNonImportees);
  // Must follow the lines above, because Disposer skips hidden panels and measures the texts just
  // set.
  Disposer();
}

// Stacks the blocks from top to bottom: y is the next free position inside PanelRapportFusion, and
// largeur starts at the list's width and grows if a conversion value needs more.
void TFicheRapportFusion::Disposer() {
  constexpr int Marge = 5, Ecart = 10;
  const int largeurListe = ListeDonnees->LargeurNecessaire();
  const int hauteurListe = ListeDonnees->HauteurNecessaire();
  int largeur = largeurListe;
  int y = 0;
  PanelInfos->setGeometry(0, y, largeur, rapport_.Conversion ? 36 : 72);
  y += PanelInfos->height() + Ecart;
  // isVisibleTo asks whether the control would show along with the form, so the answer holds even
  // while a parent is not on screen yet; isVisible would then say no.
  if (PanelModifSurConversion->isVisibleTo(this)) {
    // Starts below the 18-pixel title. Only visible rows move yc on by 20, so hidden ones leave no
    // gap: two changed rows end at 60.
    int yc = 20;
    for (TLigneModification* l : {&PanelPasHoraire, &PanelNbSequences, &PanelDateDebut,
                                  &PanelDateFin, &PanelPremierJour, &PanelJoursOuvres}) {
      l->Valeur->adjustSize();
      // A value 300 pixels wide asks for 475 in all, which may widen the whole window beyond the
      // list.
      largeur = std::max(largeur, 175 + l->Valeur->width());
      if (!l->Panel->isVisibleTo(this)) continue;
      l->Panel->setGeometry(0, yc, 175 + std::max(300, l->Valeur->width()), 18);
      yc += 20;
    }
    if (PanelAucuneModification->isVisibleTo(this)) {
      PanelAucuneModification->move(0, yc);
      yc += 20;
    }
    PanelModifSurConversion->setGeometry(0, y, largeur, yc);
    y += yc + Ecart;
  }
  ListeDonnees->setGeometry(0, y, largeurListe, hauteurListe);
  y += hauteurListe + Ecart;
  if (PanelAutre->isVisibleTo(this)) {
    int ya = 0;
    for (QLabel* l : {LabelRelationSallesNonImportees, LabelCoursNonImportes}) {
      if (!l->isVisibleTo(this)) continue;
      // The height comes from the wrapped text at the list's width, so a long message takes
      // several lines instead of being cut.
      l->setGeometry(0, ya, largeurListe, l->heightForWidth(largeurListe));
      ya += l->height();
    }
    PanelAutre->setGeometry(0, y, largeur, ya);
    y += ya + Ecart;
  }
  // y already ends with a gap of Ecart, so the button panel can start right at Ecart + y. With y
  // at 300 and a width of 440, the client area becomes 450 by 345.
  PanelRapportFusion->setGeometry(Marge, Ecart, largeur, y);
  PanelBouton->setGeometry(Marge, Ecart + y, largeur, 25);
  BtnFermer->move(largeur - BtnFermer->width(), 0);
  SetClientSize(largeur + 2 * Marge, Ecart + y + 25 + Ecart);
}

namespace FicRapportFusion {

void AfficherRapport(const TRapportFusion& rapport) {
  // The form lives on the stack: ShowModal returns when it is closed, and it is destroyed on the
  // way out.
  TFicheRapportFusion fiche(rapport, FenetreDeRattachement());
  fiche.ShowModal();
}

// The texts are registered before the hook is set, so the report cannot be called through the
// table without its captions.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicRapportFusion);
  WinFusion::Dialogues.AfficherRapport = &AfficherRapport;
}

// Leaves no pointer to AfficherRapport in the table once this unit is shut down.
void Finaliser() { WinFusion::Dialogues.AfficherRapport = nullptr; }

}  // namespace FicRapportFusion
}  // namespace zem
