/*
 * Shows the absences of the selected teachers as a coloured week grid, a bar of weeks and a list
 * of rows, and lets the user drag on the grid to enter absences or to choose a replacement. Entrer
 * lends the grid's weeks to the whole program and refreshes; Sortir gives the former weeks back. A
 * drag passes through mouse down, move and up, which share placeDepart_ and placeCourante_; the
 * release records absences or runs PreparerRemplacement, VerifierCoEnseignement and
 * ChoisirRemplacant, in that order. The weeks, the current reason, the entry mode and the blinking
 * proposal live outside the form, in WinAbsen and WinPlAbs, so cell values must be recomputed
 * before the grid is repainted.
 */
#include "features/absences/ecrans/FicGrAbs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/WinAffichage.h"
#include "calendar/WinDomaineCourant.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinPlAbs.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vcleddom.h"
#include "ui/grids/AffichageGrilleZoom.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "model/resources/WinDuree.h"
#include "ui/resources/teachers/FicRemplacementSupprime.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;
namespace P = WinPlAbs;
using Traduction::Traduire;

// Each entry pairs the key given to Traduire with its French text. Initialiser registers the
// table, so a key changed here must be changed at its Traduire calls too, including the keys
// handed to the column title painters.
const Traduction::TTexte Textes[] = {
    {"FicGrAbsTitre", "Grille des absences"},
    {"FicGrAbsBoxSaisie", "Saisie"},
    {"FicGrAbsBtnAbsences", "Absences"},
    {"FicGrAbsBtnRemplacement", "Remplaçants"},
    {"FicGrAbsLabelMotifs", "Motif :"},
    {"FicGrAbsSemaines", "Semaines"},
    {"FicGrAbsAbsenFerie", "Férié"},
    {"FicGrAbsPatientez", "Saisie des absences en cours..."},
    {"FicGrAbsSaisieGrilleImpossible", "Saisie impossible sur la grille."},
    {"FicGrAbsAucuneSemaineactive", "Aucune semaine n'est sélectionnée."},
    {"FicGrAbsDomaineInvalide",
     "Les remplaçants se choisissent sur une seule semaine : ne sélectionnez qu'une semaine."},
    {"FicGrAbsOperationDemande", "L'opération s'appliquera à tous les professeurs sélectionnés."},
    {"FicGrAbsVoulezVousValider", "Voulez-vous continuer ?"},
    {"FicGrAbsAbsenVoulezVousSupprimerSelection", "Voulez-vous supprimer cette absence ?"},
    {"FicGrAbsAbsenStrProfesseur", "Professeur"},
    {"FicGrAbsSt", "St"},
    {"FicGrAbsAbsenStrMotif", "Motif"},
    {"FicGrAbsAbsenStrDates", "Dates"},
    {"FicGrAbsAbsenStrHeure", "Heures"},
    {"FicGrAbsAbsenStrRemplace", "Remplacement"},
    {"FicGrAbsAbsenStrMatiere", "Matière"},
    {"FicGrAbsProfesseurs", "professeurs"},
    {"FicGrAbsSelectionRemplacant", "Choix du remplacement"},
    {"FicGrAbsTitreSelectionRemplacant", "Remplacement"},
    {"FicGrAbsTitreSelectionPotentiel", "Places"},
    {"FicGrAbsTitreSelectionSur", "sur"},
    {"FicGrAbsTitreSelectionTotal", "Total"},
    {"FicGrAbsAucun", "Aucun"},
    {"FicGrAbsPermanence", "Permanence"},
    {"FicGrAbsAnnule", "Annulé"},
    {"WinAffGrAbsSelectionMatiereRemplacant", "Matière enseignée par le remplaçant"},
    {"FicGrAbsSelectionInvalide", "Sélectionnez un seul professeur pour choisir son remplacement."},
    {"FicGrAbsMaintenu", "Maintenu"},
    {"LettreBitmapAdministratif", "A"},
    {"LettreBitmapPersonnel", "P"},
    {"FicGrAbsHintNomProfesseur", "Professeur absent"},
    {"FicGrAbsHintStatutMotifAbsence", "Statut du motif : administratif (A) ou personnel (P)"},
    {"FicGrAbsHintMotifAbsence", "Motif de l'absence"},
    {"FicGrAbsHintDateAbsence", "Dates de l'absence"},
    {"FicGrAbsHintCoursNonAssuresA", "Durée des cours non assurés avant remplacement"},
    {"FicGrAbsHintHeuresRemplacement", "Remplacement"},
    {"WinConstEnvoiImmediatCourrier", "Envoyer le courrier au remplaçant"},
    {"FicGrAbsHintMatiereRemplacement", "Matière du remplacement"},
};

// The list's column widths by display size (index 0 to 6): status, reason,
// dates, hours, replacement, subject; the teacher's column takes what is
// left, the letter's keeps 20.
struct TLargeursListe {
  // The members follow the order of the initialisers below: {18, 80, 150, 40, 90, 80} means status
  // 18, reason 80, dates 150, hours 40, replacement 90 and subject 80.
  int Statut, Motif, Dates, Heures, Remplacement, Matiere;
};
// AppliquerTailles clamps the display's index to 0..6 before reading, so the table must keep seven
// rows.
constexpr TLargeursListe LargeursListe[7] = {
    {18, 80, 150, 40, 90, 80},    {18, 90, 170, 45, 100, 90},  {20, 100, 190, 50, 115, 100},
    {20, 110, 210, 60, 130, 120}, {22, 120, 220, 60, 140, 130}, {22, 130, 230, 65, 150, 140},
    {24, 140, 240, 70, 160, 150}};

// A resource that yields a null image gives a null pixmap, whose width and height are 0. The
// constructor keeps the results as members, so painting a cell loads nothing.
QPixmap Image(const char* nom) {
  return QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom));
}


// CouleurNiveau is the background of absence rows and CouleurSecondaire that of the course rows
// under them; CouleurFondGrille is what a drag shows for cells about to be erased.
constexpr TColor CouleurNiveau = 0xE8E8E8, CouleurSecondaire = 0xF4F4F4, CouleurFondGrille = clWhite;

// BoutonsDeValeur takes a mask with one bit per button, hence the shift. The yes/no questions
// further down combine two such bits.
TBoutonsMessage BoutonOk() { return BoutonsDeValeur(1u << mdbOk); }

// Counts over weeks 1 to 52: the set {3, 7} gives 2 and an empty set 0. The callers tell three
// cases apart: none (no entry possible), one (dates and public holidays are known) and several.
int NombreSemaines(const TypeDomaineHebdomadaire& s) {
  int n = 0;
  for (int w = 1; w <= 52; ++w) n += s.Contient(w) ? 1 : 0;
  return n;
}

// 0 stands for an empty set and is not a week number. The callers rule that case out first with
// NombreSemaines.
int PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  for (int w = 1; w <= 52; ++w)
    if (s.Contient(w)) return w;
  return 0;
}

// Day and month with the regional separator, without the year: 5 March gives 05/03 when the
// separator is a slash.
std::string TexteDate(TDateTime date) {
  std::string t = FormatDateTime("dd", date);
  t += Regional().SeparateurDate;
  t += FormatDateTime("mm", date);
  return t;
}

// Unlike TexteDate, keeps the year and a fixed order, because the week editor receives the first
// and last day of the year as text.
std::string DateCourte(TDateTime date) { return FormatDateTime("dd/mm/yyyy", date); }

// The reasons in the order of their labels.
std::vector<std::uint32_t> MotifsParLibelle() {
  // The walk moves the current record of the shared reasons table, so the position guard is
  // created before it. Returning false from the callback lets the walk go on to the last reason.
  std::vector<std::uint32_t> motifs;
  TGardePosition garde(WinMotifAbsence::Unite());
  WinMotifAbsence::ParcourirMotifsAbsence(WinMotifAbsence::IndexLibelle, [&] {
    motifs.push_back(WinMotifAbsence::Unite().NumeroCourant());
    return false;
  });
  return motifs;
}

}  // namespace

namespace FicGrAbs {

// The letter is translated and painted into the picture itself, so this runs twice in the
// constructor and not for each cell. A null picture skips the lettering and comes back as a null
// pixmap.
QPixmap ImageStatutMotif(bool personnel) {
  QImage image = Patienc2::ChargerGraphiqueRessource(
      Patienc2::TClasseGraphique::Png,
      personnel ? "AbsProfMotifPersonnel" : "AbsProfMotifAdministratif");
  if (!image.isNull())
    Patienc2::EcrireTexteSurGraphique(
        image, Traduire(personnel ? "LettreBitmapPersonnel" : "LettreBitmapAdministratif"),
        "Arial", 7, clWhite, Patienc2::fsBold);
  return QPixmap::fromImage(image);
}

// Makes the form known to the program without creating it: its texts, the hook that fills the list
// of substitutes, and the factory the display tree calls.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The hook reads the global pointer at the time of the call, not now. As long as no form exists
  // it leaves the selection as it is.
  WinSelec::Services.RemplirRemplacants = [](TSelection& selection) {
    if (FicheGrilleAbsences) FicheGrilleAbsences->RemplirCandidats(selection);
  };
  WinArborescenceZEM::EnregistrerFiche("ABS", "PROF", "GRILLE", {"TFicheGrilleAbsences", [] {
                                                                   return new TFicheGrilleAbsences;
                                                                 }});
}

// The hook is removed before the form is deleted, so the selection window cannot reach a form
// being destroyed. Deleting a null pointer does nothing, so the form need not have been opened.
void Finaliser() {
  WinSelec::Services.RemplirRemplacants = nullptr;
  delete FicheGrilleAbsences;
  FicheGrilleAbsences = nullptr;
  AffichageAbsencesActif = false;
}

}  // namespace FicGrAbs

// Builds the widgets from top to bottom: title, entry box, grid, week bar, list. The handlers are
// connected near the end, once every widget they touch exists; no data is read into the list or
// the combo until Actualiser.
TFicheGrilleAbsences::TFicheGrilleAbsences(QWidget* parent) : TFormAffichageZEM(parent) {
  // The global pointer is how the selection hook and Finaliser find the form. The destructor
  // resets it only if it still designates this object.
  RemplacerInstance(FicGrAbs::FicheGrilleAbsences);
  setObjectName(QStringLiteral("FicheGrilleAbsences"));
  PanelGrilleAbsences = new QWidget(this);
  PanelGrilleAbsences->setObjectName(QStringLiteral("PanelGrilleAbsences"));
  DefinirPanneauPrincipal(PanelGrilleAbsences);
  auto* colonne = new QVBoxLayout(PanelGrilleAbsences);
  colonne->setContentsMargins(2, 2, 2, 2);
  colonne->setSpacing(3);

  PanelTitreGrille = new TXeSkinPanelTitre(PanelGrilleAbsences);
  PanelTitreGrille->setObjectName(QStringLiteral("PanelTitreGrille"));
  PanelTitreGrille->SetTypeTitre(TT_Principal);
  PanelTitreGrille->setFixedHeight(24);
  colonne->addWidget(PanelTitreGrille);

  BoxSaisieMotifs = new QGroupBox(PanelGrilleAbsences);
  BoxSaisieMotifs->setObjectName(QStringLiteral("BoxSaisieMotifs"));
  std::string boite = " ";
  boite += Traduire("FicGrAbsBoxSaisie");
  boite += ' ';
  BoxSaisieMotifs->setTitle(VersQString(boite));
  auto* ligneBoite = new QHBoxLayout(BoxSaisieMotifs);
  ligneBoite->setContentsMargins(10, 2, 10, 2);
  RdBtnAbsences = new QRadioButton(VersQString(Traduire("FicGrAbsBtnAbsences")), BoxSaisieMotifs);
  RdBtnAbsences->setObjectName(QStringLiteral("RdBtnAbsences"));
  RdBtnAbsences->setChecked(true);
  RdBtnRemplacants =
      new QRadioButton(VersQString(Traduire("FicGrAbsBtnRemplacement")), BoxSaisieMotifs);
  RdBtnRemplacants->setObjectName(QStringLiteral("RdBtnRemplacants"));
  LabelMotifs = new QLabel(VersQString(Traduire("FicGrAbsLabelMotifs")), BoxSaisieMotifs);
  LabelMotifs->setObjectName(QStringLiteral("LabelMotifs"));
  ComboMotifs = new TXebsSkinComboBox(BoxSaisieMotifs);
  ComboMotifs->setObjectName(QStringLiteral("ComboMotifs"));
  ComboMotifs->SetDropDownCount(16);
  ComboMotifs->setMinimumWidth(200);
  ComboMotifs->OnDrawItem = [this](TXebsSkinComboBox&, int index, TCanevas& c, const QRect& r, bool,
                                   bool) { ComboMotifsDessinerElement(index, c, r); };
  ligneBoite->addWidget(RdBtnAbsences);
  ligneBoite->addSpacing(10);
  ligneBoite->addWidget(RdBtnRemplacants);
  ligneBoite->addSpacing(50);
  ligneBoite->addWidget(LabelMotifs);
  ligneBoite->addWidget(ComboMotifs);
  ligneBoite->addStretch(1);
  colonne->addWidget(BoxSaisieMotifs);

  GrilleAbsences = new TGrilleZoom(PanelGrilleAbsences);
  GrilleAbsences->setObjectName(QStringLiteral("GrilleAbsences"));
  GrilleAbsences->LinesColor = clBlack;
  GrilleAbsences->SetEpaisseurTitreColonnes(26);
  GrilleAbsences->SetEpaisseurTitreLignes(45);
  GrilleAbsences->SetMargeDroite(2);
  GrilleAbsences->SetMargeBasse(8);
  // The order matters: the grid draws its own cell first, then the absence colour or hatching goes
  // over it.
  GrilleAbsences->OnDrawCell = [this](TCustomGrille&, int c, int l, const QRect& r) {
    GrilleAbsences->DessinerCellule(c, l, r);
    GrilleAbsencesDrawCell(c, l, r);
  };
  colonne->addWidget(GrilleAbsences, 1);
  // The grid is given the address of this member, so both work on one object; Actualiser and
  // ChangerSemaines change its teacher and its weeks as the selection moves.
  coursRemplaces_.DefinirSemaines(W::SemainesGrilleAbsences);
  GrilleAbsences->DefinirCoursRemplaces(&coursRemplaces_);

  ObjetDomaineAbsence = new TCustomDomaine(PanelGrilleAbsences);
  ObjetDomaineAbsence->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
  ObjetDomaineAbsence->setFixedHeight(36);
  ObjetDomaineAbsence->SetModeEdition(meDomaineCommeListe);
  ObjetDomaineAbsence->SetAfficherTotal(true);
  ObjetDomaineAbsence->CellHint = true;
  ObjetDomaineAbsence->SetLibelle(Traduire("FicGrAbsSemaines"));
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](TCustomDomaine&) {
    ObjetDomaineAbsenceSurPostModificationDomaine();
  };
  // The weeks in the colours of their kind (A, B), paler when not shown,
  // silver when they cannot be consulted.
  ObjetDomaineAbsence->SetAvecCouleursParametrables(true);
  ObjetDomaineAbsence->SurCouleurCelluleActive = [](TCustomPanelDomaine&, int semaine) {
    return static_cast<TColor>(P::CouleurSemaine(semaine));
  };
  ObjetDomaineAbsence->SurCouleurCelluleInerte = [this](TCustomPanelDomaine&, int semaine) {
    if (!ObjetDomaineAbsence->DomaineActif().Contient(semaine)) return static_cast<TColor>(clSilver);
    return graphpan::EclaircirCouleur(true, static_cast<TColor>(P::CouleurSemaine(semaine)));
  };
  // Dates count in days, so week n starts 7 * (n - 1) days after the first day of the year: week 1
  // is that day itself, week 3 is 14 days later.
  ObjetDomaineAbsence->SurAccederInfoFantome = [](TCustomDomaine&, int semaine) {
    const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
    return TexteDate(debut + 7.0 * (semaine - 1));
  };
  colonne->addWidget(ObjetDomaineAbsence);

  imageDeployer_ = Image("DeployerPourLigne");
  imageDeployerSelection_ = Image("DeployerPourLigneSelection");
  imageAdministratif_ = FicGrAbs::ImageStatutMotif(false);
  imagePersonnel_ = FicGrAbs::ImageStatutMotif(true);
  imageEnvoiCourrier_ = Image("EnvoiCourrier");
  imageEnveloppe_ = Image("Enveloppe");

  ListeAbsences = new TXeSkinListe(PanelGrilleAbsences);
  ListeAbsences->setObjectName(QStringLiteral("ListeAbsences"));
  ListeAbsences->setFixedHeight(170);
  ListeAbsences->SetDefaultRowHeight(19);
  colonne->addWidget(ListeAbsences);
  // The list must exist by now, since this ends with AppliquerTailles, which sets the widths of
  // the columns just created.
  DefinirColonnesListe();

  // Qt emits clicked for a user's click but not for setChecked, so ForcerSaisieAbsences and
  // AutoriserRemplacements can move the buttons without coming back through these handlers.
  connect(RdBtnAbsences, &QRadioButton::clicked, this, [this] {
    if (!WinFichier::EnConsultation()) RdBtnAbsencesMouseUp();
  });
  connect(RdBtnRemplacants, &QRadioButton::clicked, this, [this] {
    if (!WinFichier::EnConsultation()) RdBtnRemplacantsMouseUp();
  });
  ComboMotifs->OnChange = [this](TXebsSkinComboBox& combo) {
    if (!WinFichier::EnConsultation()) ComboMotifsClick(combo.ItemIndex());
  };
  // Done here for the first state and again by Entrer, because the base may by then be open in
  // another mode.
  CablerSaisie();
  P::SaisieRemplacements = false;
  // A replacement proposal blinks on the teacher's blocks.
  TimerAbsences = new QTimer(this);
  TimerAbsences->setObjectName(QStringLiteral("TimerAbsences"));
  // The state flips every half second, so a full blink lasts one second. The timer is not started
  // here: SurChoixRemplacant does it once a substitute is highlighted.
  TimerAbsences->setInterval(500);
  connect(TimerAbsences, &QTimer::timeout, this, [this] { TimerAbsencesOnTimer(); });
}

// Lowers the shared flag vivant_ first: the owner object given to the window of removed
// replacements holds a copy of it and does nothing once it is false.
TFicheGrilleAbsences::~TFicheGrilleAbsences() {
  *vivant_ = false;
  // The proposal is global and would otherwise outlive the form that was making it blink.
  P::Proposition = {};
  // This window was created without a parent, so Qt does not delete it with the form.
  delete remplacementsSupprimes_;
  P::LibererGrilleAbsences();
  if (FicGrAbs::FicheGrilleAbsences == this) FicGrAbs::FicheGrilleAbsences = nullptr;
}

std::string TFicheGrilleAbsences::TitreAffichage() const { return Traduire("FicGrAbsTitre"); }

// As wide as one timetable grid.
std::int32_t TFicheGrilleAbsences::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return AffichageGrilleZoom::TailleNecessaire(0, true, taille.IndiceTaille);
}

// The base class goes first, because AppliquerTailles reads the new size back through Taille().
void TFicheGrilleAbsences::DefinirEmplacement(const TypeTailleAffichage& taille,
                                              const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  AppliquerTailles();
}

// Called after each placement and after the columns are defined. Widths are set by column name, so
// the columns must already exist; the teacher's column comes last, as it takes what the others
// leave.
void TFicheGrilleAbsences::AppliquerTailles() {
  const TypeTailleAffichage& taille = Taille();
  // An index below 0 or above 6 is brought to the nearest row of the table instead of reading
  // outside it.
  const TLargeursListe& l = LargeursListe[std::clamp<int>(taille.IndiceTaille, 0, 6)];
  TXeSkinListe& liste = *ListeAbsences;
  // In consultation DefinirColonnesListe creates neither the status nor the reason column, so
  // there is nothing to size.
  if (!WinFichier::EnConsultation()) {
    liste.SetLargeurColonneParNom("2", l.Statut);
    liste.SetLargeurColonneParNom("3", l.Motif);
  }
  liste.SetLargeurColonneParNom("4", l.Dates);
  liste.SetLargeurColonneParNom("5", l.Heures);
  liste.SetLargeurColonneParNom("6", l.Remplacement);
  liste.SetLargeurColonneParNom("7", 20);
  liste.SetLargeurColonneParNom("8", l.Matiere);
  // The font and the rows of the display's size.
  QFont police = liste.font();
  // Qt refuses a point size of 0 or less, which a size not yet filled in would give; 1 is the
  // floor.
  police.setPointSize(std::max(taille.TaillePolice, 1));
  liste.setFont(police);
  // The canvas carries a font of its own, so the size is set on it as well as on the widget.
  liste.GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  if (taille.HauteurLigne > 0) liste.SetDefaultRowHeight(taille.HauteurLigne);
  // The teacher's column takes the width left, at least 60.
  liste.SetLargeurColonneParNom("1", l.Remplacement);
  // Asked once the other widths are known, since the remainder depends on them. With 200 left the
  // column takes 200; with 45 left it is held at 60.
  const int reste = liste.LargeurRestanteColonne(1);
  liste.SetLargeurColonneParNom("1", std::max(reste, 60));
}

// Copies the numbers selected in list 2, whose positions run from 1 to Nombre. It is read again at
// each call, so the answer follows the selection and may differ between two calls.
std::vector<std::uint32_t> TFicheGrilleAbsences::ProfesseursAffiches() const {
  std::vector<std::uint32_t> profs;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) profs.push_back(s.Valeur(i));
  return profs;
}

// ---- Entering, leaving, refreshing

void TFicheGrilleAbsences::CablerSaisie() {
  // A base opened in consultation: nothing can be entered, the grid answers
  // no gesture and the list deletes nothing.
  const bool consultation = WinFichier::EnConsultation();
  BoxSaisieMotifs->setVisible(!consultation);
  // The options are read, changed by one flag and written back, so the others keep their state.
  TZemOptions options = ListeAbsences->GetZemOptions();
  if (consultation)
    options.Exclure(AvecSuppression);
  else
    options.Inclure(AvecSuppression);
  ListeAbsences->SetZemOptions(options);
  if (consultation) {
    // Cleared and not just left unset: an earlier entry into the form may have wired them.
    GrilleAbsences->SurGrilleMouseDown = nullptr;
    GrilleAbsences->SurGrilleMouseMove = nullptr;
    GrilleAbsences->SurGrilleMouseUp = nullptr;
    return;
  }
  // The grid's cells and the blocks over them answer the mouse as one.
  GrilleAbsences->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b,
                                              Qt::KeyboardModifiers, int, int, TListCoord c) {
    if (b == Qt::LeftButton) GrilleAbsencesSurGrilleMouseDown(c.X, c.Y);
  };
  // No button is tested here, because a move counts only while saisieArmee_ is true, and only a
  // left press sets it.
  GrilleAbsences->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton,
                                              Qt::KeyboardModifiers, int, int, TListCoord c) {
    GrilleAbsencesSurGrilleMouseMove(c.X, c.Y);
  };
  GrilleAbsences->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton b,
                                            Qt::KeyboardModifiers, int, int, TListCoord c) {
    if (b == Qt::LeftButton) GrilleAbsencesSurGrilleMouseUp(c.X, c.Y);
  };
}

// Order matters: the program's period and weeks are saved before being replaced, and the refresh
// comes last because it reads the weeks and the flags set here.
void TFicheGrilleAbsences::Entrer() {
  CablerSaisie();
  FicGrAbs::AffichageAbsencesActif = true;
  WinGrill::Affichages.GrilleAbsencesProfesseurs = true;
  WinAffichage::MarquerAffichage(ClasseFiche(), true);
  // While the grid is shown the program's weeks are the grid's.
  periodeAvant_ = WinDomaine::PeriodeSelectionnee;
  semainesAvant_ = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = W::SemainesGrilleAbsences;
  // The current domains are derived from the selected weeks, so they are computed again after each
  // change of those weeks, here, in Sortir and when the week bar or a list row changes them.
  WinDomaine::CalculerDomainesCourants();
  Actualiser(0);
}

// Writes back what Entrer saved, so it expects an Entrer before it. The period and weeks are
// restored before the domains are recomputed from them.
void TFicheGrilleAbsences::Sortir() {
  delete remplacementsSupprimes_;
  // The pointer is reset because the next entry on the grid and the destructor delete it again.
  remplacementsSupprimes_ = nullptr;
  lignes_.Vider();
  WinDomaine::PeriodeSelectionnee = periodeAvant_;
  WinDomaine::SemainesSelectionnees = semainesAvant_;
  WinDomaine::CalculerDomainesCourants();
  WinGrill::Affichages.GrilleAbsencesProfesseurs = false;
  WinAffichage::MarquerAffichage(ClasseFiche(), false);
  FicGrAbs::AffichageAbsencesActif = false;
}

// Rebuilds the whole display from the selected teachers; the argument is ignored. The cell values
// are computed first, because painting reads them from WinPlAbs.
void TFicheGrilleAbsences::Actualiser(std::int32_t) {
  const std::vector<std::uint32_t> profs = ProfesseursAffiches();
  P::CalculerGrilleAbsences(profs);
  Patience::ExecuterEnPatientant(Traduire("FicGrAbsPatientez"), [this] { RemplirLignesAbsences(); });
  RemplirComboMotifs();
  // Replacements are chosen for one teacher at a time. With none or several, the form falls back
  // to entering absences and the courses taken over are emptied.
  if (profs.size() == 1) {
    coursRemplaces_.DefinirSemaines(W::SemainesGrilleAbsences);
    coursRemplaces_.DefinirProfesseur(profs[0]);
    AutoriserRemplacements();
  } else {
    coursRemplaces_.Vider();
    ForcerSaisieAbsences();
  }
  ActualiserGrille();
  // With no teacher selected the grid is disabled, so it takes no mouse gesture.
  GrilleAbsences->setEnabled(!profs.empty());
  std::string nom;
  // The title is built from the first teacher's name and the number selected; the name stays empty
  // when there is none.
  if (!profs.empty()) nom = WinProfesseur::LibelleProfesseur(profs[0], 2);
  PanelTitreGrille->SetCaption(TitreAvecRessource(nom, static_cast<std::int32_t>(profs.size()),
                                                  Traduire("FicGrAbsProfesseurs")));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  ObjetDomaineAbsence->SetPremierJour(DateCourte(infos.DateDebutAnnee));
  ObjetDomaineAbsence->SetDernierJour(DateCourte(infos.DateFinAnnee));
  ObjetDomaineAbsence->SetDomaine(W::SemainesGrilleAbsences);
  // In consultation only the weeks around today may be chosen.
  ObjetDomaineAbsence->SetDomaineActif(WinFichier::EnConsultation()
                                           ? WinAffAbsence::SemainesConsultables()
                                           : TypeDomaineHebdomadaire::Plein());
  ObjetDomaineAbsence->update();
}

void TFicheGrilleAbsences::RemplirLignesAbsences() {
  lignes_.Remplir(ProfesseursAffiches());
  ActualiserNombreLignes();
}

// The selection is dropped before the row count changes, because a selected row number could then
// designate another row. Called after a refill and after a branch is opened or closed.
void TFicheGrilleAbsences::ActualiserNombreLignes() {
  ListeAbsences->ViderSelection();
  ListeAbsences->InitialiserLignes(static_cast<int>(lignes_.NombreLignesVisibles()), 2, 0);
  ListeAbsences->update();
}

// Sets the titles and the timetable behind the cells. It does not compute the absences: the
// callers run CalculerGrilleAbsences before it.
void TFicheGrilleAbsences::ActualiserGrille() {
  const TypeDomaineHebdomadaire& semaines = W::SemainesGrilleAbsences;
  const std::vector<std::uint32_t> profs = ProfesseursAffiches();
  // The days' titles: with one week, their dates (public holidays said).
  std::vector<std::string> titres;
  // With a single week each column is one real date. With several weeks, or none, a column stands
  // for a weekday, so the general titles are used.
  if (NombreSemaines(semaines) == 1) {
    const int w = PremiereSemaine(semaines);
    const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
    for (int i = 0; i < 7; ++i) {
      // Closed days have no column, so they get no title either; otherwise the later titles would
      // slide onto the wrong columns.
      if (!W::JourOuvreDIndice(i)) continue;
      // The day's first place in the week, i * PlacesParJour(), is turned into a place of the year
      // to learn whether that day is worked.
      const std::int32_t place = W::PlaceAbsenceDePlaceSemaine(i * W::PlacesParJour(), w);
      // The column's date is the year's first day plus 7 * (w - 1) + i: for week 3 and i = 2, 16
      // days later. A day not worked shows the public holiday text instead.
      titres.push_back(W::EstPlaceOuvree(place) ? TexteDate(debut + 7.0 * (w - 1) + i)
                                                 : Traduire("FicGrAbsAbsenFerie"));
    }
  } else {
    titres = WinGrill::TitresColonnes(0);
  }
  GrilleAbsences->DefinirSemaines(semaines);
  if (profs.size() == 1 && NombreSemaines(semaines) > 0) {
    GrilleAbsences->DefinirMode(P::TypeSemaines(semaines));
    GrilleAbsences->DefinirGenre(WinMulti::AffichageProfesseur);
    GrilleAbsences->DefinirRessource(profs[0]);
    // Its rows hold the courses he takes over as well.
    GrilleAbsences->DefinirModeAbsences(2);
  } else {
    // With several teachers no single timetable can stand behind the cells, so the grid gets no
    // resource; GrilleAbsencesDrawCell still paints the absence colours.
    GrilleAbsences->DefinirGenre(WinMulti::AffichageAucun);
    GrilleAbsences->DefinirRessource(0);
  }
  GrilleAbsences->ActualiserLignes();
  GrilleAbsences->SetTitreColonnes(titres);
  GrilleAbsences->Rafraichir();
}

// ---- The grid's cells

std::int64_t TFicheGrilleAbsences::CouleurAbsence(std::int32_t place) const {
  const std::int32_t motif = P::MotifCellule(place);
  // Turns the cell's reason into what to paint: 0 gives -1, nothing to paint; a negative value
  // gives -2, the red hatching; a positive one is a reason number and gives its colour. The 64-bit
  // result keeps both marks apart from real colours.
  if (motif <= 0) return motif == 0 ? -1 : -2;
  return WinMotifAbsence::CouleurMotifAbsence(static_cast<std::uint32_t>(motif));
}

// Paints over the grid's own drawing, first match wins: public holiday, preview of the drag, then
// the recorded absence.
void TFicheGrilleAbsences::GrilleAbsencesDrawCell(int colonne, int ligne, const QRect& rect) {
  if (ProfesseursAffiches().empty()) return;
  TCanevas& c = GrilleAbsences->Canvas();
  const TEtatCanevas etat(c);
  // Places run down a column and then on to the next one: with 20 places a day, column 2 and row 5
  // give 45. The mouse handlers use the same formula, and the two must agree.
  const std::int32_t p = colonne * W::PlacesParJour() + ligne;
  const TypeDomaineHebdomadaire& semaines = W::SemainesGrilleAbsences;
  // The same cell can be a holiday in one week and worked in another, so it is hatched only when a
  // single week is shown.
  if (NombreSemaines(semaines) == 1 && W::EstPlaceFeriee(p, PremiereSemaine(semaines))) {
    c.CouleurCrayon = clBlack;
    c.EpaisseurCrayon = 1;
    c.Hachurer(rect, 4, clBlack, clWhite);
    return;
  }
  std::int64_t couleur = CouleurAbsence(p);
  // The preview lasts through the drag and the processing after it, including the confirmation
  // question, but is not used when choosing replacements.
  if ((saisieArmee_ || traitementEnCours_) && !P::SaisieRemplacements) {
    // The ends are sorted because one may drag upwards or to the left. The range follows the
    // places and is not a rectangle: with 20 places a day, going from column 1, row 18 to column
    // 2, row 3 covers 38 to 43, six cells.
    const std::int32_t lo = std::min(placeDepart_, placeCourante_),
                       hi = std::max(placeDepart_, placeCourante_);
    if (p >= lo && p <= hi) {
      // The colour the cells will take: erased when the gesture starts on
      // the current reason.
      couleur = P::MotifAPeindre(placeDepart_) == 0
                    ? -1
                    : static_cast<std::int64_t>(WinMotifAbsence::CouleurMotifAbsence(P::MotifCourant));
      // A negative colour means that the gesture erases, so the cell is shown in the grid's
      // background colour.
      c.CouleurPinceau = couleur < 0 ? CouleurFondGrille : static_cast<TColor>(couleur);
      c.PinceauVide = false;
      c.RemplirRect(rect);
      return;
    }
    // While a drag is under way, the red hatching outside the range is left out; the plain colours
    // stay.
    if (couleur == -2) couleur = -1;
  }
  // Nothing to add: the cell keeps what the grid itself drew.
  if (couleur == -1) return;
  if (couleur == -2) {
    // A TColor holds red in its low byte, so 0x0000FF is red.
    c.CouleurCrayon = 0x0000FF;
    c.Hachurer(rect, 4, 0x0000FF, graphpan::CouleurTexteContrastee(0x0000FF));
    return;
  }
  c.CouleurPinceau = static_cast<TColor>(couleur);
  c.PinceauVide = false;
  c.RemplirRect(rect);
}

// ---- The entry on the grid

void TFicheGrilleAbsences::GrilleAbsencesSurGrilleMouseDown(int colonne, int ligne) {
  // A press during the processing of the previous gesture is ignored, so a second entry cannot
  // start inside the first.
  if (traitementEnCours_ || WinFichier::EnConsultation()) return;
  const TypeDomaineHebdomadaire& semaines = W::SemainesGrilleAbsences;
  // An absence belongs to weeks: with none chosen there is nowhere to record it, so the user is
  // told and the drag is not armed.
  if (NombreSemaines(semaines) == 0) {
    std::string texte = Traduire("FicGrAbsSaisieGrilleImpossible");
    texte += '\n';
    texte += Traduire("FicGrAbsAucuneSemaineactive");
    VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonOk());
    return;
  }
  ListeAbsences->ViderSelection();
  // Both ends start on the same cell, so a simple click without a move enters that one cell.
  placeDepart_ = placeCourante_ = colonne * W::PlacesParJour() + ligne;
  // With one week, a gesture starting on a public holiday does nothing.
  saisieArmee_ = NombreSemaines(semaines) > 1 ||
                 !W::EstPlaceFeriee(placeDepart_, PremiereSemaine(semaines));
  GrilleAbsences->Rafraichir();
}

void TFicheGrilleAbsences::GrilleAbsencesSurGrilleMouseMove(int colonne, int ligne) {
  // Outside the cells the coordinates are negative: the drag keeps its last valid cell.
  if (!saisieArmee_ || colonne < 0 || ligne < 0) return;
  const std::int32_t p = colonne * W::PlacesParJour() + ligne;
  // The mouse sends many moves within one cell; repainting waits until the cell changes. Only the
  // cells' panel is then repainted, not the titles.
  if (p == placeCourante_) return;
  placeCourante_ = p;
  GrilleAbsences->PanneauCellules()->update();
}

// Ends the drag and applies it. The result, fait, decides whether the base is marked changed and
// the display rebuilt; a refusal or a cancelled choice leaves both as they are.
void TFicheGrilleAbsences::GrilleAbsencesSurGrilleMouseUp(int colonne, int ligne) {
  if (!saisieArmee_ || NombreSemaines(W::SemainesGrilleAbsences) == 0) return;
  // Disarmed before any dialog opens, so that moves received meanwhile do not stretch the range;
  // traitementEnCours_ takes over to keep the preview shown and to block a new press.
  saisieArmee_ = false;
  // A release outside the cells keeps the last cell reached by the move.
  if (colonne >= 0 && ligne >= 0) placeCourante_ = colonne * W::PlacesParJour() + ligne;
  traitementEnCours_ = true;
  bool fait = true;
  if (P::SaisieRemplacements) {
    const std::int32_t a = std::min(placeDepart_, placeCourante_),
                       b = std::max(placeDepart_, placeCourante_);
    // Grid places do not say which week they are in; both ends are turned into places of the year
    // with the first selected week.
    const int w = PremiereSemaine(W::SemainesGrilleAbsences);
    // The steps run left to right and stop at the first refusal. The drag must begin on an
    // absence, and the later steps use the context that PreparerRemplacement fills.
    fait = P::MotifCellule(a) != 0 &&
           PreparerRemplacement(W::PlaceAbsenceDePlaceGrille(a, w), W::PlaceAbsenceDePlaceGrille(b, w)) &&
           VerifierCoEnseignement() && ChoisirRemplacant();
  } else if (ProfesseursAffiches().size() <= 1) {
    // One teacher needs no confirmation; with several, the same entry is run only after a yes,
    // since it changes all of them.
    Patience::ExecuterEnPatientant(Traduire("FicGrAbsPatientez"), [this] { TraiterSaisieSurGrille(); });
  } else {
    std::string texte = Traduire("FicGrAbsOperationDemande");
    texte += '\n';
    texte += Traduire("FicGrAbsVoulezVousValider");
    if (VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
      Patience::ExecuterEnPatientant(Traduire("FicGrAbsPatientez"),
                                     [this] { TraiterSaisieSurGrille(); });
    else
      fait = false;
  }
  traitementEnCours_ = false;
  if (fait) {
    placeDepart_ = placeCourante_ = 0;
    // The base is marked changed before the displays are refreshed. This form then refreshes
    // itself only if it is still active, as Sortir clears that flag.
    UniteTable::SignalerBaseModifiee();
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
    if (FicGrAbs::AffichageAbsencesActif) Actualiser(0);
  }
  // Done after a refusal too, to take the preview off the cells.
  GrilleAbsences->Rafraichir();
}

// A window left from the previous entry is closed first, since its rows describe that entry.
// SaisirAbsences then fills the list with the replacements it removed; an empty list opens no
// window.
void TFicheGrilleAbsences::TraiterSaisieSurGrille() {
  delete remplacementsSupprimes_;
  remplacementsSupprimes_ = nullptr;
  std::vector<TRemplacementSupprime> liste;
  // The ends go in the order of the gesture, not sorted: the preview, too, lets the starting cell
  // decide between painting and erasing.
  P::SaisirAbsences(placeDepart_, placeCourante_, liste);
  if (!liste.empty()) OuvrirRemplacementsSupprimes(liste);
}

void TFicheGrilleAbsences::OuvrirRemplacementsSupprimes(
    const std::vector<TRemplacementSupprime>& liste) {
  // The colleagues whose replacements the new absences took away.
  class TProprietaire : public IProprietaireRemplacementsSupprimes {
   public:
    // Holds the form by reference together with a share of its flag vivant_. The reference may be
    // used only after testing the flag, as the window can call back once the form is gone.
    TProprietaire(TFicheGrilleAbsences& fiche, std::shared_ptr<bool> vivant)
        : fiche_(fiche), vivant_(std::move(vivant)) {}
    // Shows the grid on the week of the chosen row; the first argument is not used.
    void AllerAAbsence(std::uint32_t, std::int32_t semaine) override {
      if (!*vivant_) return;
      TypeDomaineHebdomadaire s{};
      s.Inclure(semaine);
      fiche_.ChangerSemaines(s);
    }
    // The window is closing by itself: its pointer is forgotten so that the form does not delete
    // it later.
    void FenetreRemplacementsSupprimesFermee() override {
      if (*vivant_) fiche_.remplacementsSupprimes_ = nullptr;
    }

   private:
    TFicheGrilleAbsences& fiche_;
    std::shared_ptr<bool> vivant_;
  };
  std::vector<TLigneRemplacementSupprime> lignes;
  for (const TRemplacementSupprime& r : liste)
    lignes.push_back({WinProfesseur::LibelleProfesseur(r.Professeur, 3),
                      WinAffAbsence::TexteDatesAbsence(r.Debut, r.Fin), r.Professeur, r.Semaine,
                      W::DateDePlaceAbsence(r.Debut)});
  // Created without a parent and kept as a raw pointer: TraiterSaisieSurGrille, Sortir and the
  // destructor delete it.
  remplacementsSupprimes_ = new TFicheRemplacementSupprime();
  remplacementsSupprimes_->SetListeAbsences(std::move(lignes));
  remplacementsSupprimes_->SetProprietaire(std::make_shared<TProprietaire>(*this, vivant_));
  remplacementsSupprimes_->show();
}

// Switches the mode and the look of the buttons; the grid is not repainted, since nothing recorded
// has changed. The reason's label and combo serve this mode alone.
void TFicheGrilleAbsences::RdBtnAbsencesMouseUp() {
  P::SaisieRemplacements = false;
  RdBtnAbsences->setStyleSheet(QStringLiteral("color: red;"));
  RdBtnRemplacants->setStyleSheet({});
  LabelMotifs->setVisible(true);
  ComboMotifs->setVisible(true);
}

// Choosing a substitute needs one definite week, so two or more weeks are refused with a message.
void TFicheGrilleAbsences::RdBtnRemplacantsMouseUp() {
  if (NombreSemaines(W::SemainesGrilleAbsences) < 2) {
    P::SaisieRemplacements = true;
    RdBtnAbsences->setStyleSheet({});
    RdBtnRemplacants->setChecked(true);
    RdBtnRemplacants->setStyleSheet(QStringLiteral("color: red;"));
    LabelMotifs->setVisible(false);
    ComboMotifs->setVisible(false);
    return;
  }
  // The click has already checked the other button, so this one is checked again to match the
  // mode, which has not changed.
  RdBtnAbsences->setChecked(true);
  VclDialogue::AfficherMessage(true, Traduire("FicGrAbsDomaineInvalide"), {}, gmInformation,
                               BoutonOk());
}

// Enables the replacement button and aligns the widgets with the current mode, without changing
// that mode. ForcerSaisieAbsences, its counterpart, does change it.
void TFicheGrilleAbsences::AutoriserRemplacements() {
  RdBtnRemplacants->setEnabled(true);
  RdBtnRemplacants->setChecked(P::SaisieRemplacements);
  RdBtnAbsences->setChecked(!P::SaisieRemplacements);
  RdBtnAbsences->setStyleSheet(P::SaisieRemplacements ? QString() : QStringLiteral("color: red;"));
  LabelMotifs->setVisible(!P::SaisieRemplacements);
  ComboMotifs->setVisible(!P::SaisieRemplacements);
}

// Used when the selection no longer allows a replacement: no teacher, several teachers or several
// weeks. The absences button is checked before the other is disabled, so the disabled one does not
// stay checked.
void TFicheGrilleAbsences::ForcerSaisieAbsences() {
  RdBtnAbsences->setChecked(true);
  RdBtnAbsences->setStyleSheet(QStringLiteral("color: red;"));
  RdBtnRemplacants->setEnabled(false);
  P::SaisieRemplacements = false;
  LabelMotifs->setVisible(true);
  ComboMotifs->setVisible(true);
}

void TFicheGrilleAbsences::RemplirComboMotifs() {
  // Hidden while it is filled: neither painted item by item nor said
  // changed. Its items are drawn from the reasons, in name order.
  ComboMotifs->setVisible(false);
  ComboMotifs->Vider();
  const std::vector<std::uint32_t> motifs = MotifsParLibelle();
  // The remembered reason may no longer exist. The first by label then replaces it, or 0 when
  // there are no reasons at all.
  if (std::find(motifs.begin(), motifs.end(), P::MotifCourant) == motifs.end())
    P::MotifCourant = motifs.empty() ? 0 : motifs.front();
  int indice = -1;
  for (std::size_t i = 0; i < motifs.size(); ++i) {
    // The text is empty because ComboMotifsDessinerElement paints the item; the value carries the
    // reason's record number, from which label, colour and picture are found.
    ComboMotifs->AjouterElement("", static_cast<std::intptr_t>(motifs[i]));
    if (motifs[i] == P::MotifCourant) indice = static_cast<int>(i);
  }
  // With no reasons the index is still -1, that is, no item chosen.
  ComboMotifs->SetItemIndex(indice);
  // Shown again but in consultation, and while substitutes are chosen.
  ComboMotifs->setVisible(!WinFichier::EnConsultation() && !P::SaisieRemplacements);
}

void TFicheGrilleAbsences::ComboMotifsDessinerElement(int index, TCanevas& c, const QRect& r) {
  if (index < 0 || index >= ComboMotifs->count()) return;
  // The item's value gives the reason. For an item 200 wide and 20 high at (0, 0), the colour box
  // below is 18 by 16, placed at (2, 2).
  const auto motif = static_cast<std::uint32_t>(ComboMotifs->Valeur(index));
  // The reason's colour in a box a tenth of the item wide, its label, the
  // picture of its kind at the right.
  const QRect boite(r.left() + 2, r.top() + 2, std::max(r.width() / 10 - 2, 4),
                    std::max(r.height() - 4, 1));
  const TEtatCanevas etat(c);
  c.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(motif);
  c.PinceauVide = false;
  c.RemplirRect(boite);
  // QRect::right() is the last pixel inside, not the one after. In an item 200 wide the box ends
  // at 19, the label starts at 24 and is 155 wide, and so stops at 178, just before the picture at
  // 179.
  c.EcrireTexte(QRect(boite.right() + 5, r.top(), std::max(r.right() - 20 - boite.right() - 5, 0),
                      r.height()),
                WinMotifAbsence::LibelleMotifAbsence(motif),
                DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  // Centred for a picture 16 high: in an item 20 high it starts 2 below the top.
  c.DessinerImage({r.right() - 20, r.top() + (r.height() - 16) / 2}, ImageStatutMotif(motif));
}

const QPixmap& TFicheGrilleAbsences::ImageStatutMotif(std::uint32_t motif) const {
  // A reason that cannot be read counts as administrative. The function returns a reference to a
  // member of the form, so nothing is copied for each cell painted.
  TMotifAbsence m{};
  const bool personnel =
      WinMotifAbsence::Unite().CopierArticle(motif, &m) && m.StatutMotif == 1;
  return personnel ? imagePersonnel_ : imageAdministratif_;
}

// An index outside the items, such as -1 for no choice, leaves the current reason as it was. The
// new one serves from the next gesture on.
void TFicheGrilleAbsences::ComboMotifsClick(int index) {
  if (index >= 0 && index < ComboMotifs->count())
    P::MotifCourant = static_cast<std::uint32_t>(ComboMotifs->Valeur(index));
}

// ---- The week editor and the list

void TFicheGrilleAbsences::ChangerSemaines(const TypeDomaineHebdomadaire& semaines) {
  W::ChoisirSemainesGrilleAbsences(semaines);
  ObjetDomaineAbsence->SetDomaine(semaines);
  // Going to several weeks while choosing substitutes drops that mode; otherwise a single teacher
  // has the replacement button enabled again.
  if (NombreSemaines(semaines) > 1 && P::SaisieRemplacements)
    ForcerSaisieAbsences();
  else if (ProfesseursAffiches().size() == 1)
    AutoriserRemplacements();
  if (ProfesseursAffiches().size() == 1)
    coursRemplaces_.DefinirSemaines(semaines);
  WinDomaine::SemainesSelectionnees = semaines;
  WinDomaine::CalculerDomainesCourants();
  ListeAbsences->ViderSelection();
  ListeAbsences->update();
  // Computed before ActualiserGrille, which repaints from these values.
  P::CalculerGrilleAbsences(ProfesseursAffiches());
  ActualiserGrille();
}

void TFicheGrilleAbsences::ObjetDomaineAbsenceSurPostModificationDomaine() {
  ChangerSemaines(ObjetDomaineAbsence->Domaine());
}

// Takes a row counted from 0 without the title row, and gives null outside the visible rows. The
// pointer leads into lignes_ and does not survive a refill, so methods that refill or open a
// dialog in between work on a copy.
const TLigneAbsence* TFicheGrilleAbsences::LigneDeLaListe(int ligne) const {
  return ligne >= 0 && static_cast<std::size_t>(ligne) < lignes_.NombreLignesVisibles()
             ? &lignes_.Ligne(static_cast<std::size_t>(ligne))
             : nullptr;
}

// Shows on the grid the weeks that the selected row covers. It repeats the steps of
// ChangerSemaines instead of calling it, because that method would clear the very selection being
// handled.
void TFicheGrilleAbsences::ListeAbsencesSurSelection() {
  const int choisie = ListeAbsences->LigneSelectionnee(1);
  const TLigneAbsence* l = LigneDeLaListe(choisie - 1);
  if (!l) return;
  TypeDomaineHebdomadaire s{};
  // Both ends are included: an absence from week 5 to week 7 selects 5, 6 and 7, and one within a
  // single week selects that week.
  for (int w = W::SemaineDePlaceAbsence(l->PlaceDebut); w <= W::SemaineDePlaceAbsence(l->PlaceFin);
       ++w)
    s.Inclure(w);
  W::ChoisirSemainesGrilleAbsences(s);
  ObjetDomaineAbsence->SetDomaine(s);
  WinDomaine::SemainesSelectionnees = s;
  WinDomaine::CalculerDomainesCourants();
  P::CalculerGrilleAbsences(ProfesseursAffiches());
  ActualiserGrille();
}

void TFicheGrilleAbsences::ListeAbsencesSurSuppression(int ligne) {
  const TLigneAbsence* l = LigneDeLaListe(ligne);
  // Course rows are refused: they detail an absence and are not one themselves.
  if (WinFichier::EnConsultation() || !l || !l->EstLigneAbsence()) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicGrAbsAbsenVoulezVousSupprimerSelection"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // The absences of the row: the teacher's, from its first place to its last.
  const TLigneAbsence copie = *l;
  // The numbers are collected first and the records deleted afterwards, so the walk does not run
  // over an index that is changing.
  std::vector<std::uint32_t> absences;
  A::ParcourirAbsencesDuProfesseur(copie.Professeur, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    // An absence belongs to the row if it starts within the row's places and has the same reason.
    // For a row from 100 to 139, one starting at 120 is taken and one starting at 90 is not.
    if (a.PlaceDebut >= copie.PlaceDebut && a.PlaceDebut <= copie.PlaceFin &&
        a.Motif == copie.Motif)
      absences.push_back(A::Unite().NumeroCourant());
    return false;
  });
  // The deletion acts on the current record, so each absence is made current first; one that
  // cannot be found is passed over.
  for (std::uint32_t n : absences)
    if (A::AllerAAbsence(n)) A::SupprimerAbsenceCourante(true);
  WinMAJRessource::MarquerRessource(0, copie.Professeur);
  UniteTable::SignalerBaseModifiee();
  Actualiser(0);
}

void TFicheGrilleAbsences::BasculerDeploiement(int ligne) {
  // Expanding a row writes nothing: allowed in consultation too.
  if (!LigneDeLaListe(ligne)) return;
  // The conversion to an unsigned index is sound here because LigneDeLaListe has refused negative
  // rows. The number of visible rows changes, hence the recount that follows.
  lignes_.BasculerDeploiement(static_cast<std::size_t>(ligne));
  ActualiserNombreLignes();
}

// First step of a replacement: empties what the previous one left, then gathers the courses to
// replace between the two places. Returns false unless exactly one teacher is selected and there
// is at least one place to fill.
bool TFicheGrilleAbsences::PreparerRemplacement(std::int32_t debut, std::int32_t fin) {
  const std::vector<std::uint32_t> profs = ProfesseursAffiches();
  contexte_ = {};
  candidats_.clear();
  if (profs.size() != 1) return false;
  contexte_.Professeur = profs[0];
  contexte_.PlaceDebut = debut;
  contexte_.PlaceFin = fin;
  contexte_.ProfesseursSelectionnes = profs;
  WinAffGrAbs::CalculerCoursARemplacer(contexte_);
  return !contexte_.Places.empty();
}

// Reached through the hook set by Initialiser when the selection window fills its list. It reads
// the window's switches into contexte_, which PreparerRemplacement must have filled, and rebuilds
// candidats_ from it.
void TFicheGrilleAbsences::RemplirCandidats(TSelection& s) {
  const TReglagesSelection& r = s.Reglages();
  contexte_.AyantP1 = r[18] != 0;
  contexte_.AyantP2 = r[19] != 0;
  contexte_.AyantUnTrou = r[20] != 0;
  contexte_.Present = r[21] != 0;
  contexte_.PresentDemiJournee = r[22] != 0;
  contexte_.Matieres = r[WinSelec::OptionSelection] != 0;
  contexte_.EquipePedagogique = r[WinSelec::OptionTout] != 0;
  candidats_ = WinAffGrAbs::CandidatsRemplacement(contexte_);
  for (std::size_t i = 0; i < candidats_.size(); ++i) {
    const WinAffGrAbs::TCandidatRemplacement& c = candidats_[i];
    TLigneSelection l{};
    // A candidate who can take none of the places is still listed but cannot be picked.
    l.Selectionnable = !c.Places.empty();
    l.Affichee = true;
    l.Genre = 0;
    // Values of 0 or below are not teachers and do not fit an unsigned number, so the line holds
    // 0; the real value is found again through Valeur2.
    l.Numero = c.Remplacant > 0 ? static_cast<std::uint32_t>(c.Remplacant) : 0;
    // The two lines without a teacher differ by this flag in the store.
    l.EstClasse = c.Remplacant == -2;
    l.Valeur = static_cast<std::uint32_t>(c.Places.size());
    // The index into candidats_, which CandidatDeLaLigne uses to get from a displayed row back to
    // its candidate.
    l.Valeur2 = static_cast<std::uint32_t>(i);
    l.Cle1 = static_cast<std::int32_t>(i + 1);
    s.Stock().Inserer(l);
  }
}

// The message and the answer are independent: a text may be shown and the replacement still go on.
bool TFicheGrilleAbsences::VerifierCoEnseignement() {
  const WinAffGrAbs::TVerificationCoEnseignement v = WinAffGrAbs::VerifierCoEnseignement(contexte_);
  if (!v.Texte.empty())
    VclDialogue::AfficherMessage(true, v.Texte, v.Titre, gmInformation, BoutonOk());
  return v.Continuer;
}

// Null when the row has no line or its index lies past the present candidates. Painting and
// choosing both go through here, so they agree on what a row designates.
const WinAffGrAbs::TCandidatRemplacement* TFicheGrilleAbsences::CandidatDeLaLigne(int ligne) const {
  const auto li = FicSelec::Fiche().Selection().LigneDe(static_cast<std::uint32_t>(ligne));
  return li && li->Valeur2 < candidats_.size() ? &candidats_[li->Valeur2] : nullptr;
}

// Second half of a replacement: shows the candidates, makes the highlighted one blink on the grid,
// and applies the one confirmed. Returns true only when a replacement was applied.
bool TFicheGrilleAbsences::ChoisirRemplacant() {
  TFicheSelection& f = FicSelec::Fiche();
  // Must come before the totals: candidats_ is filled through the hook, and CalculerTotaux works
  // on that vector.
  f.Preparer(WinSelec::Remplacants, 0, false, false, false);
  f.SetCaption(Traduire("FicGrAbsSelectionRemplacant"));
  f.SurChangementSelection = [this](TFicheSelection&) { SurChoixRemplacant(); };
  TXeSkinListe& liste = *f.ListeSelection;
  // The selection window is shared with other choices, so the columns of the last use are removed
  // first.
  liste.SupprimerColonnes();
  const std::uint32_t total = static_cast<std::uint32_t>(contexte_.Places.size());
  // The teachers' totals over the period of the pop-up's combo, computed
  // again when another is chosen.
  f.ComboPeriodeRemplacant->OnChange = [this, &f](TXebsSkinComboBox& combo) {
    WinAffGrAbs::CalculerTotaux(candidats_, contexte_.PlaceDebut, combo.ItemIndex());
    f.ListeSelection->Invalider();
  };
  WinAffGrAbs::CalculerTotaux(candidats_, contexte_.PlaceDebut, f.ComboPeriodeRemplacant->ItemIndex());
  // The combo of the period sits over the middle of the titles' row: the
  // titles right of it are written against their right edge.
  const auto titre = [](std::string texte, std::uint32_t format) {
    // The text and format are captured by value, because this painter is called long after the
    // function that built it has returned.
    return [texte, format](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      l.Canvas().Police.setBold(true);
      l.Canvas().EcrireTexteCellule(r, 3, 2, texte, format);
    };
  };
  std::string potentiel = Traduire("FicGrAbsTitreSelectionPotentiel");
  potentiel += ' ';
  potentiel += Traduire("FicGrAbsTitreSelectionSur");
  potentiel += ' ';
  // Places are doubled before being written as a duration, here and in the cells, so that both
  // sides of the comparison use one unit: 6 places are passed as 12.
  potentiel += WinDuree::DureeEnTexte(2 * total, false);
  const auto cellule = [this](int colonne) {
    return [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      // The row is passed on as it comes: unlike LigneDeLaListe, no title row is subtracted here.
      const WinAffGrAbs::TCandidatRemplacement* c = CandidatDeLaLigne(ligne);
      if (!c) return;
      TCanevas& canevas = l.Canvas();
      canevas.Police.setBold(!c->Places.empty());
      canevas.Police.setItalic(c->Places.empty());
      // The first column names a teacher for a positive value, and otherwise none (0), cancelled
      // (-2) or permanence. The second stays blank for none, and the third has a total for
      // teachers only.
      std::string texte;
      if (colonne == 1)
        texte = c->Remplacant > 0 ? WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(c->Remplacant), 2)
                : c->Remplacant == 0  ? Traduire("FicGrAbsAucun")
                : c->Remplacant == -2 ? Traduire("FicGrAbsAnnule")
                                      : Traduire("FicGrAbsPermanence");
      else if (colonne == 2 && c->Remplacant != 0)
        texte = WinDuree::DureeEnTexte(2 * static_cast<std::uint32_t>(c->Places.size()), false);
      else if (colonne == 3 && c->Remplacant > 0)
        texte = WinDuree::DureeEnTexte(2 * c->Total, false);
      canevas.EcrireTexteCellule(r, 3, 2, texte, colonne == 1 ? DT_LEFT : DT_RIGHT);
    };
  };
  liste.AjouterColonne("1", 130, titre(Traduire("FicGrAbsTitreSelectionRemplacant"), DT_LEFT),
                       nullptr, cellule(1), nullptr, "");
  liste.AjouterColonne("2", 90, titre(potentiel, DT_RIGHT), nullptr, cellule(2), nullptr, "");
  liste.AjouterColonne("3", 115, titre(Traduire("FicGrAbsTitreSelectionTotal"), DT_RIGHT), nullptr,
                       cellule(3), nullptr, "");
  // The window is placed from a one-pixel rectangle on the grid's top left corner, in screen
  // coordinates.
  const QPoint coin = GrilleAbsences->mapToGlobal(QPoint(0, 0));
  const int reponse = f.Afficher(QRect(coin, QSize(1, 1)),
                                 static_cast<int>(f.Selection().NombreLignesListe()));
  // A candidate is taken only if the window was confirmed (answer 1) with exactly one row
  // selected.
  const WinAffGrAbs::TCandidatRemplacement* c =
      reponse == 1 && liste.NombreLignesSelectionnees() == 1 ? CandidatDeLaLigne(liste.LigneSelectionnee(1))
                                                             : nullptr;
  // The choice of none is accepted without places, as it has none to fill; any other candidate
  // needs at least one.
  const bool choisi = c && (c->Remplacant == 0 || !c->Places.empty());
  if (choisi) WinAffGrAbs::AppliquerRemplacement(contexte_, *c);
  // Runs after a cancel too, so that the blinking stops and the shared window lets go of this
  // form's handlers.
  TerminerRemplacement();
  return choisi;
}

// Follows each change of selection in the window. The old proposal is stopped and emptied first,
// so selecting nothing, several rows or none as substitute leaves the grid without one.
void TFicheGrilleAbsences::SurChoixRemplacant() {
  TimerAbsences->stop();
  P::Proposition = {};
  TXeSkinListe& liste = *FicSelec::Fiche().ListeSelection;
  const WinAffGrAbs::TCandidatRemplacement* c =
      liste.NombreLignesSelectionnees() == 1 ? CandidatDeLaLigne(liste.LigneSelectionnee(1)) : nullptr;
  if (c && c->Remplacant != 0) {
    P::Proposition.Remplacant = c->Remplacant;
    for (std::int32_t place : c->Places) {
      int semaine = 0;
      bool valide = false;
      // Turns a place of the year back into a place of the grid; semaine and valide are filled by
      // the call. Places that have no cell in the grid are left out.
      const std::int32_t g = W::PlaceGrilleDePlaceAbsence(place, semaine, valide);
      if (valide) P::Proposition.Places.push_back(g);
    }
    std::sort(P::Proposition.Places.begin(), P::Proposition.Places.end());
    // Starts lit, so that the proposal appears at once and not after the first half second.
    P::Proposition.Clignotant = true;
    TimerAbsences->start();
  }
  GrilleAbsences->Rafraichir();
}

void TFicheGrilleAbsences::TimerAbsencesOnTimer() {
  P::Proposition.Clignotant = !P::Proposition.Clignotant;
  GrilleAbsences->Rafraichir();
}

// Undoes what ChoisirRemplacant and SurChoixRemplacant set up. The handlers capture this form and
// would otherwise answer when the shared window is opened for another choice.
void TFicheGrilleAbsences::TerminerRemplacement() {
  TimerAbsences->stop();
  P::Proposition = {};
  FicSelec::Fiche().SurChangementSelection = nullptr;
  FicSelec::Fiche().ComboPeriodeRemplacant->OnChange = nullptr;
  GrilleAbsences->Rafraichir();
}

// The way to a replacement from the list instead of the grid. It accepts absence rows and course
// rows alike and takes the row's own places, so no week needs to be chosen.
void TFicheGrilleAbsences::RemplacerLigne(int ligne) {
  const TLigneAbsence* l = LigneDeLaListe(ligne);
  if (WinFichier::EnConsultation() || !l) return;
  if (ProfesseursAffiches().size() != 1) {
    VclDialogue::AfficherMessage(true, Traduire("FicGrAbsSelectionInvalide"), {}, gmInformation,
                                 BoutonOk());
    return;
  }
  // The row is read before any dialog or refresh, while its pointer is still valid. The steps and
  // their order are those of a release on the grid.
  if (PreparerRemplacement(l->PlaceDebut, l->PlaceFin) && VerifierCoEnseignement() &&
      ChoisirRemplacant()) {
    UniteTable::SignalerBaseModifiee();
    Actualiser(0);
  }
}

void TFicheGrilleAbsences::ChangerMatiereRemplacement(int ligne) {
  const TLigneAbsence* l = LigneDeLaListe(ligne);
  // A subject can be given only where the row has a substitute.
  if (WinFichier::EnConsultation() || !l || !lignes_.LigneAvecRemplacant(*l)) return;
  // Copied because a window is opened before the row is used again.
  const TLigneAbsence copie = *l;
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Matieres, 0, false, false, false);
  f.SetCaption(Traduire("WinAffGrAbsSelectionMatiereRemplacant"));
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "2", 220, nullptr, nullptr,
      [&f](TZemCustomList& lst, int, int rang, TListZemDrawState, const QRect& r) {
        const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(rang));
        if (li) lst.Canvas().EcrireTexteCellule(r, 3, 2, WinMatiere::LibelleMatiere(li->Numero), DT_LEFT);
      },
      nullptr, "");
  const QPoint coin = ListeAbsences->mapToGlobal(QPoint(0, 0));
  // Anything other than a confirmed choice with a selected row leaves the subject as it was.
  if (f.Afficher(QRect(coin, QSize(1, 1)), static_cast<int>(f.Selection().NombreLignesListe())) != 1 ||
      liste.NombreLignesSelectionnees() < 1)
    return;
  const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(1)));
  if (!li || li->Numero == 0) return;
  lignes_.AffecterMatiereLigne(copie, li->Numero);
  UniteTable::SignalerBaseModifiee();
  // The weeks and teachers have not changed, so the cells, the rows and the grid are enough; a
  // full Actualiser is not needed.
  P::CalculerGrilleAbsences(ProfesseursAffiches());
  RemplirLignesAbsences();
  GrilleAbsences->Rafraichir();
}

void TFicheGrilleAbsences::EnvoyerCourrier(int ligne) {
  const TLigneAbsence* l = LigneDeLaListe(ligne);
  // The cell can be clicked on any row, but acts only where a letter is still to send, the rows
  // that show the picture.
  if (!l || !l->CourrierAEnvoyer) return;
  TGardePosition garde(WinAbsence::Unite());
  // The row may stand for several absences. Their numbers are taken before the form opens and used
  // again after it closes, without going back to the row.
  const std::vector<std::uint32_t> absences = lignes_.AbsencesDeLaLigne(*l);
  // Marked sent only when the form says the letters left: a form closed
  // without sending leaves them to send.
  if (!XeActionPublipostageCourrier::LancerPourAbsences(absences)) return;
  for (const std::uint32_t a : absences) WinAbsence::ModifierSuiviCourrierAbsence(a, 1);
  RemplirLignesAbsences();
}

// Defines the columns with their title painter, cell painter, click handler and hint. The painters
// look up the row at each drawing, so the columns need no redefinition when the rows change.
void TFicheGrilleAbsences::DefinirColonnesListe() {
  ListeAbsences->ViderSelection();
  ListeAbsences->SupprimerColonnes();
  // In consultation the status and reason columns are left out. The others keep their names, which
  // is why widths and hints go by name and not by position.
  const bool motifs = !WinFichier::EnConsultation();
  auto fond = [](const TLigneAbsence& l) { return l.EstLigneAbsence() ? CouleurNiveau : CouleurSecondaire; };
  using Texte = std::string (*)(const TLigneAbsence&);
  // Builds the painter of a plain text column from a function that turns a row into text. blanc
  // gives the white background, used for replacement and subject, the two text columns that open a
  // choice when clicked.
  auto cellule = [this, fond](Texte texte, std::uint32_t format, bool blanc) {
    return [this, fond, texte, format, blanc](TZemCustomList& liste, int, int ligne,
                                             TListZemDrawState, const QRect& r) {
      // The list counts its title row: with one fixed row, its row 1 is row 0 of lignes_. The
      // title row itself gives -1, hence null, and nothing is painted.
      const TLigneAbsence* l = LigneDeLaListe(ligne - liste.FixedRows());
      if (!l) return;
      TCanevas& c = liste.Canvas();
      c.CouleurPinceau = blanc ? clWhite : fond(*l);
      c.PinceauVide = false;
      c.CouleurPolice = clBlack;
      c.Police.setBold(l->EstLigneAbsence());
      c.EcrireTexteCellule(r, 2, 2, texte(*l), format);
    };
  };
  // Keeps the pointer to the key, not a copy, so it must be given string literals. The text is
  // translated at each drawing.
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      liste.Canvas().Police.setBold(true);
      liste.Canvas().EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
    };
  };
  auto deployer = [this](TZemCustomList& liste, int, int ligne, bool& continuer,
                         TypeToucheDeValidation&) {
    // Stops the list's own handling of the click, which here opens or closes the branch and edits
    // nothing.
    continuer = false;
    BasculerDeploiement(ligne - liste.FixedRows());
  };
  // The teacher, in bold on every row (silver on a course row), after the
  // expand glyph of an absence row with courses.
  ListeAbsences->AjouterColonne(
      "1", 150, titre("FicGrAbsAbsenStrProfesseur"), nullptr,
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
        const TLigneAbsence* l = LigneDeLaListe(ligne - liste.FixedRows());
        if (!l) return;
        TCanevas& c = liste.Canvas();
        c.CouleurPinceau = l->EstLigneAbsence() ? CouleurNiveau : CouleurSecondaire;
        c.PinceauVide = false;
        c.CouleurPolice = l->EstLigneAbsence() ? clBlack : clSilver;
        c.Police.setBold(true);
        // The leading spaces leave room for the expand glyph drawn over the left edge afterwards.
        c.EcrireTexteCellule(r, 3, 2, "    " + WinProfesseur::LibelleProfesseur(l->Professeur, 3),
                             DT_LEFT);
        if (!l->EstLigneAbsence() || !l->AvecCours) return;
        const QPixmap& glyphe =
            etat.Contient(gdSelected) ? imageDeployerSelection_ : imageDeployer_;
        c.DessinerImage({r.left() + 2, r.top() + (r.height() - glyphe.height()) / 2}, glyphe);
      },
      deployer, Traduire("FicGrAbsHintNomProfesseur"));
  // The row of a cell with the cell's background painted; nullptr past the
  // rows.
  auto ligneAvecFond = [this, fond](TZemCustomList& liste, int ligne,
                                    const QRect& r) -> const TLigneAbsence* {
    const TLigneAbsence* l = LigneDeLaListe(ligne - liste.FixedRows());
    if (!l) return nullptr;
    TCanevas& c = liste.Canvas();
    c.PinceauVide = false;
    c.CouleurPinceau = fond(*l);
    c.RemplirRect(r);
    return l;
  };
  // motifs is also captured by the hint handler below, so columns and hints agree on what is
  // shown.
  if (motifs)
    ListeAbsences->AjouterColonne(
        "2", 20, titre("FicGrAbsSt"), nullptr,
        [this, ligneAvecFond](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                              const QRect& r) {
          const TLigneAbsence* l = ligneAvecFond(liste, ligne, r);
          if (!l || !l->EstLigneAbsence()) return;
          TCanevas& c = liste.Canvas();
          // The reason's kind, centred, one pixel below the top.
          const QPixmap& image = ImageStatutMotif(l->Motif);
          // Centred across the column: a picture 12 wide in a cell of 20 starts 4 from the left.
          c.DessinerImage({r.left() + (r.width() - image.width()) / 2, r.top() + 1}, image);
        },
        deployer, Traduire("FicGrAbsHintStatutMotifAbsence"));
  if (motifs)
    ListeAbsences->AjouterColonne(
        "3", 110, titre("FicGrAbsAbsenStrMotif"), nullptr,
        [ligneAvecFond](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                        const QRect& r) {
          const TLigneAbsence* l = ligneAvecFond(liste, ligne, r);
          if (!l || !l->EstLigneAbsence()) return;
          TCanevas& c = liste.Canvas();
          // The side of the colour square: the row's height less 2 above and below, so 15 for a
          // row of 19, and at least 1.
          const int cote = std::max(r.height() - 4, 1);
          c.CouleurPinceau = WinMotifAbsence::CouleurMotifAbsence(l->Motif);
          c.RemplirRect(QRect(r.left() + 2, r.top() + 2, cote, cote));
          c.CouleurPinceau = CouleurNiveau;
          c.Police.setBold(true);
          c.CouleurPolice = clBlack;
          // Starts after the square, 19 to the right when its side is 15, and is written without a
          // background, which could cover what is already painted.
          c.EcrireTexteCelluleSansFond(r.adjusted(cote + 4, 0, 0, 0), 3, 2,
                                       WinMotifAbsence::LibelleMotifAbsence(l->Motif), DT_LEFT);
        },
        deployer, Traduire("FicGrAbsHintMotifAbsence"));
  ListeAbsences->AjouterColonne("4", 210, titre("FicGrAbsAbsenStrDates"), nullptr,
                                cellule(&WinAffGrAbs::TexteDates, DT_LEFT, false), deployer,
                                Traduire("FicGrAbsHintDateAbsence"));
  ListeAbsences->AjouterColonne("5", 60, titre("FicGrAbsAbsenStrHeure"), nullptr,
                                cellule(&WinAffGrAbs::TexteHeuresNonAssurees, DT_RIGHT, false),
                                deployer, Traduire("FicGrAbsHintCoursNonAssuresA"));
  ListeAbsences->AjouterColonne(
      "6", 130, titre("FicGrAbsAbsenStrRemplace"), nullptr,
      cellule([](const TLigneAbsence& l) { return WinAffGrAbs::TexteRemplacement(l.Remplacant); },
              DT_LEFT, true),
      [this](TZemCustomList& liste, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // Clicking the replacement cell starts the choice of a substitute for that row.
        RemplacerLigne(ligne - liste.FixedRows());
      },
      Traduire("FicGrAbsHintHeuresRemplacement"));
  // The letter still to send, under the envelope of the title.
  ListeAbsences->AjouterColonne(
      "7", 20,
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne != 0) return;
        TCanevas& c = liste.Canvas();
        c.RemplirRect(r);
        c.DessinerImage({r.left() + (r.width() - imageEnveloppe_.width()) / 2,
                         r.top() + (r.height() - imageEnveloppe_.height()) / 2},
                        imageEnveloppe_);
      },
      nullptr,
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const TLigneAbsence* l = LigneDeLaListe(ligne - liste.FixedRows());
        if (!l) return;
        TCanevas& c = liste.Canvas();
        c.PinceauVide = false;
        c.CouleurPinceau = l->NombrePlaces != 0 || WinFichier::EnConsultation() ? clWhite
                                                                               : CouleurSecondaire;
        // Filled one pixel further left than the cell. The background goes first and the picture
        // over it, on the rows with a letter to send.
        c.RemplirRect(r.adjusted(-1, 0, 0, 0));
        if (!l->CourrierAEnvoyer) return;
        c.DessinerImage({r.left() + (r.width() - imageEnvoiCourrier_.width()) / 2,
                         r.top() + (r.height() - imageEnvoiCourrier_.height()) / 2},
                        imageEnvoiCourrier_);
      },
      [this](TZemCustomList& liste, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        EnvoyerCourrier(ligne - liste.FixedRows());
      },
      Traduire("WinConstEnvoiImmediatCourrier"));
  ListeAbsences->AjouterColonne(
      "8", 120, titre("FicGrAbsAbsenStrMatiere"), nullptr,
      cellule([](const TLigneAbsence& l) {
                // Divers is a marker and not a record number, so it is tested before a subject is
                // looked up.
                return l.Matiere == WinAffGrAbs::Divers ? std::string("+++")
                                                         : WinMatiere::LibelleMatiere(l.Matiere);
              },
              DT_LEFT, true),
      [this](TZemCustomList& liste, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ChangerMatiereRemplacement(ligne - liste.FixedRows());
      },
      Traduire("FicGrAbsHintMatiereRemplacement"));
  // Only the title row exists at this point; ActualiserNombreLignes adds the others once the
  // absences are read.
  ListeAbsences->SetRowCount(1);
  ListeAbsences->SetFixedRows(1);
  TZemOptions options = ListeAbsences->GetZemOptions();
  // Set in consultation as well, where rows may still be opened; RemplacerLigne and
  // ChangerMatiereRemplacement refuse that mode themselves.
  options.Inclure(AvecModification);
  ListeAbsences->SetZemOptions(options);
  ListeAbsences->SurSelection = [this](TZemCustomList&) { ListeAbsencesSurSelection(); };
  // The hint of a cell: what its row says there in full.
  ListeAbsences->ShowHint = true;
  ListeAbsences->SurAccederHint = [this, motifs](TXeSkinListe& l, int colonne,
                                                 int ligne) -> std::string {
    const TLigneAbsence* r = LigneDeLaListe(ligne - 1);
    if (!r) return {};
    // Found by name because, without the status and reason columns, the later ones sit two
    // positions further left.
    const std::string nom = l.NomColonne(colonne);
    if (nom == "1") return WinProfesseur::LibelleProfesseur(r->Professeur, 3);
    if (nom == "3" && motifs) return WinMotifAbsence::LibelleMotifAbsence(r->Motif);
    if (nom == "4") return WinAffGrAbs::TexteDates(*r);
    if (nom == "6") {
      // Negative values are states and not teachers. Divers is positive but no teacher either, so
      // it is excluded before the name is looked up; it and 0 give no hint.
      if (r->Remplacant == -1) return Traduire("FicGrAbsPermanence");
      if (r->Remplacant == -2 || r->Remplacant == -3) return Traduire("FicGrAbsAnnule");
      if (r->Remplacant == -4) return Traduire("FicGrAbsMaintenu");
      if (r->Remplacant > 0 && r->Remplacant != static_cast<std::int32_t>(WinAffGrAbs::Divers))
        return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(r->Remplacant), 3);
    }
    return {};
  };
  // Comes after the columns, since the widths are set on them by name.
  AppliquerTailles();
  ListeAbsences->SurSuppression = [this](TZemCustomList&) {
    ListeAbsencesSurSuppression(ListeAbsences->LigneSelectionnee(1) - 1);
  };
}

}  // namespace zem
