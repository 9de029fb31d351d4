/*
 * Prints the courses not ensured by teachers in one of two modes, by teacher or by reason, each
 * with its own print number and settings. parProfesseur_ holds the current mode, and the
 * constructor, ChoisirMode and EnregistrerOptions keep it in step with the print number, the saved
 * bytes and the controls. PreparerLignes measures the page, gathers the teachers, has WinAssure
 * compute their services and calls the filler of the mode. It then leaves callbacks in the report,
 * which share the rows and draw them with the mode's own list of columns.
 */
#include "print/meetings-absences/FicImpAbsencesProfesseursCoursNonAssures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAssure.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/meetings-absences/WinImpAbsencesProfesseursCoursNonAssures.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionProfesseursCoursNonAssures {

namespace P = ::zem::WinImpAbsencesProfesseursCoursNonAssures;
using TImpression = TImpressionLignes<TLigneImpCoursNonAssuresProfesseur>;
namespace C = ::zem::CellulesAbsences;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter, Centre = Qt::AlignCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter;
// Slots number the data, and both modes use the same numbers; the lists in PreparerLignes decide
// which are printed and in what order.
constexpr std::uint8_t SlotProfesseur = 0, SlotMatiere = 1, SlotClasses = 2, SlotMotif = 5,
                       SlotStatut = 6;

// Returns a reference into the row, valid as long as the row is. Slots above 8 all give Nombre.
const std::string& Texte(const TLigneImpCoursNonAssuresProfesseur& l, std::uint8_t slot) {
  switch (slot) {
    case 0: return l.Professeur;
    case 1: return l.Matiere;
    case 2: return l.Classes;
    case 3: return l.Date;
    case 4: return l.Remplacement;
    case 5: return l.Motif;
    case 6: return l.Statut;
    case 7: return l.Duree;
    case 8: return l.DureePonderee;
    default: return l.Nombre;
  }
}

// Paints one slot of the current row. The early returns go from the special cells to the ordinary
// ones, so their order matters: the reason and status slots leave before the tests on totals, and
// the teacher's cell before the common drawing at the end.
void DessinerCellule(TQRVCLBande& b, bool parProfesseur, std::uint8_t slot, const TEtatLigne& etat,
                     std::uint32_t ligne, const QRectF& r, const TImpression& imp) {
  // The classes column alone draws the title, so it is painted once, yet it spans from the first
  // column to the last. The list by reason has no such column and prints no period here.
  if (parProfesseur && slot == SlotClasses && etat.EstLigneFixe && ligne == 0)
    return C::TitrePeriode(b, r, 1, b.RecupereNombreColonnes(), r.height());
  const TLigneImpCoursNonAssuresProfesseur* l = imp.Courante;
  if (!etat.LigneLue || !l || l->GenreLigne == P::Ligne_Vide) return;
  const bool entete = l->GenreLigne == P::Ligne_Entete;
  const std::string& texte = Texte(*l, slot);
  if (slot == SlotMotif) return C::Motif(b, *l, r, slot);
  // The last argument is false on a heading and true on every other row that gets this far.
  if (slot == SlotStatut) return C::Statut(b, *l, r, slot, !entete);
  if (slot == SlotProfesseur && !entete) {
    if (l->GenreLigne == P::Ligne_TotalProfesseur) {
      // Columns 1 to 3 are printed places counted from 1. They are the teacher, the subject and
      // the classes only because slots 0, 1 and 2 open the list in PreparerLignes; another order
      // would stretch the total over the wrong cells.
      b.DessinerCellule(b.RectColonnes(r, 1, 3), VersQColor(l->Fonds[slot]), Qt::black, true, false,
                        Gauche, texte);
    } else if (l->GenreLigne == P::Ligne_TotalService) {
      C::Routine(b, *l, r, slot, texte, Gauche);
      b.TracerBordures(r, 5);
    } else {
      // On these rows the teacher's name is not written. The cell shows at most the co-teaching
      // mark, a square against its right edge: in a cell from 0 to 100 and 20 high, it goes from
      // 80 to 100.
      if (l->CoEnseignement)
        C::CoEnseignement(b, QRectF(r.right() - r.height(), r.top(), r.height(), r.height()));
      b.TracerBordures(r, 5);
    }
    // The teacher's cells are left open between the rows of a block, so the lower edge is added at
    // the end of the block and at the foot of each page.
    if (l->FinDeBloc || etat.EstDerniereLigneDePage) b.TracerBordures(r, Cotes::Bas);
    return;
  }
  // The teacher's total spans the subject and classes.
  if ((slot == SlotMatiere || slot == SlotClasses) && l->GenreLigne == P::Ligne_TotalProfesseur) return;
  // Headings are centred whatever the slot; below them, slots 7 to 9, the durations and the
  // number, are aligned right.
  const Qt::Alignment format = entete ? Centre : slot >= 7 ? Droite : Gauche;
  C::Routine(b, *l, r, slot, texte, format);
  b.TracerBordures(r, Cotes::Tous);
}

}  // namespace ImpressionProfesseursCoursNonAssures

namespace FicImpAbsencesProfesseursCoursNonAssures {

// Registers the form under the key ABS, PROF, CNASS, with the function that runs and launches it.
void Initialiser() {
  WinImpAbsencesProfesseursCoursNonAssures::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpAbsencesProfesseursCoursNonAssures>(
          "TFicheImpAbsencesProfesseursCoursNonAssures",
          [](TFicheImpAbsencesProfesseursCoursNonAssures& f) { f.ExecuterEtLancer(); }),
      "ABS", "PROF", "CNASS");
}

}  // namespace FicImpAbsencesProfesseursCoursNonAssures

namespace {

// Gives a translation key, not a text. By reason there is a single title; by teacher it follows
// the display's level.
const char* TitrePage(bool parProfesseur) {
  if (!parProfesseur) return "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParMotif";
  switch (WinAssure::NiveauProfesseurs()) {
    case 0: return "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParProf";
    case 1: return "FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParServ";
    default: return "FicImpAbsencesProfesseursCoursNonAssuresTitrePageDetail";
  }
}

}  // namespace

TFicheImpAbsencesProfesseursCoursNonAssures::TFicheImpAbsencesProfesseursCoursNonAssures(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  using Traduction::Traduire;
  // Each mode's defaults when its settings were never saved.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    // The mode is read when the hook runs, not when it is assigned, so the title is right for
    // whichever print number is being set up.
    Imprimante->SetA_TitrePage(Traduction::Traduire(TitrePage(parProfesseur_)));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // The mode is kept with the by-teacher settings.
  if (const std::optional<TParametresImpression> p = ParametresImpression::Lire(P::NumeroParProfesseur)) {
    // The first option byte is the mode and the second is one teacher a page, as
    // EnregistrerOptions writes them. They are read before Regler, which needs the mode to choose
    // the print number; without a record both members keep their initial values.
    parProfesseur_ = p->Octets[TParametresImpression::DebutOptions] != 0;
    unProfParPage_ = p->Octets[TParametresImpression::DebutOptions + 1] != 0;
  }
  Regler("FicheImpAbsencesProfesseursCoursNonAssures",
         "FicImpAbsencesProfesseursCoursNonAssuresTitreFenetre", 553, 482,
         parProfesseur_ ? P::NumeroParProfesseur : P::NumeroParMotif, true);
  if (WinProfesseur::NombreDeProfesseurs() <= 2)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  DonnerNombres();

  RadioGroupChoixImpression = new QGroupBox(this);
  RadioGroupChoixImpression->setObjectName(QStringLiteral("RadioGroupChoixImpression"));
  RadioGroupChoixImpression->setTitle(
      VersQString(Traduire("FicImpAbsencesProfesseursCoursNonAssuresLabelModeImp")));
  auto* choix = new QVBoxLayout(RadioGroupChoixImpression);
  RadioButtonParProfesseur = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonParProfesseur->setObjectName(QStringLiteral("RadioButtonParProfesseur"));
  RadioButtonParProfesseur->setText(VersQString(Traduire("FicImpAbsencesProfesseursCoursNonAssuresListeProf")));
  // Radio buttons with the same parent exclude each other, so no button group is needed.
  RadioButtonParMotif = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonParMotif->setObjectName(QStringLiteral("RadioButtonParMotif"));
  RadioButtonParMotif->setText(VersQString(Traduire("FicImpAbsencesProfesseursCoursNonAssuresListeMotif")));
  choix->addWidget(RadioButtonParProfesseur);
  choix->addWidget(RadioButtonParMotif);
  GroupBoxDisposition = new QGroupBox(this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  GroupBoxDisposition->setTitle(VersQString(" " + Traduire("WinImpressionDisposition") + " "));
  auto* disposition = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUnProfParPage = new QCheckBox(GroupBoxDisposition);
  CheckBoxUnProfParPage->setObjectName(QStringLiteral("CheckBoxUnProfParPage"));
  CheckBoxUnProfParPage->setText(
      VersQString(Traduire("FicImpAbsencesProfesseursCoursNonAssuresUnProfParPage")));
  disposition->addWidget(CheckBoxUnProfParPage);
  Imprimante->AjouterGroupeOptions(RadioGroupChoixImpression);
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  // Both the controls and the restored members exist by now; setting the controls from code does
  // not emit clicked, so no choice is triggered.
  MettreAJourControles();
  connect(RadioButtonParProfesseur, &QRadioButton::clicked, this, [this] { ChoisirMode(true); });
  connect(RadioButtonParMotif, &QRadioButton::clicked, this, [this] { ChoisirMode(false); });
  connect(CheckBoxUnProfParPage, &QCheckBox::clicked, this, [this] {
    // The member is updated before saving because EnregistrerOptions reads the member and not the
    // box.
    unProfParPage_ = CheckBoxUnProfParPage->isChecked();
    EnregistrerOptions();
  });
  // Saving starts to work here, when the mode and the controls agree.
  chargement_ = false;
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpAbsencesProfesseursCoursNonAssures::~TFicheImpAbsencesProfesseursCoursNonAssures() = default;

// Called again when the mode changes, since the new print number brings its own settings. The last
// count comes from the same list that is printed when all the teachers are chosen.
void TFicheImpAbsencesProfesseursCoursNonAssures::DonnerNombres() {
  const TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Imprimante->DefinirNombreSelection(profs.Selection.Nombre, true);
  Imprimante->DefinirNombreExtraction(profs.Extraction.Nombre, true);
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(WinAssure::TousLesProfesseurs().size()), true);
}

// Brings the controls in line with the members. By reason, the page option is hidden and shown
// unticked, but unProfParPage_ is left alone, so going back to the teachers finds the earlier
// choice.
void TFicheImpAbsencesProfesseursCoursNonAssures::MettreAJourControles() {
  RadioButtonParProfesseur->setChecked(parProfesseur_);
  RadioButtonParMotif->setChecked(!parProfesseur_);
  GroupBoxDisposition->setVisible(parProfesseur_);
  CheckBoxUnProfParPage->setChecked(parProfesseur_ && unProfParPage_);
}

// Both modes' settings hold the options; the mode is read from the
// by-teacher ones.
void TFicheImpAbsencesProfesseursCoursNonAssures::EnregistrerOptions() {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  if (chargement_) return;
  const std::vector<std::uint8_t> options = {static_cast<std::uint8_t>(parProfesseur_ ? 1 : 0),
                                             static_cast<std::uint8_t>(unProfParPage_ ? 1 : 0)};
  Imprimante->EnregistrerOptions(options);
  // The other mode's record is changed only if it exists. It is read whole, two bytes are replaced
  // and it is written back, so its remaining settings are kept. Choosing the reasons with one
  // teacher a page thus stores 0 and 1 in both records, and the next opening finds the mode in the
  // by-teacher one.
  const std::int32_t autre = parProfesseur_ ? P::NumeroParMotif : P::NumeroParProfesseur;
  if (std::optional<TParametresImpression> p = ParametresImpression::Lire(autre)) {
    p->Octets[TParametresImpression::DebutOptions] = options[0];
    p->Octets[TParametresImpression::DebutOptions + 1] = options[1];
    ParametresImpression::Ecrire(autre, *p);
  }
}

void TFicheImpAbsencesProfesseursCoursNonAssures::ChoisirMode(bool parProfesseur) {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  // A click on the button already active changes no setting; the controls are only put right
  // again.
  if (parProfesseur == parProfesseur_) return MettreAJourControles();
  // Saved while the mode and the print number still match, so the options go to the number being
  // left.
  EnregistrerOptions();
  // The mode changes before the print number, because the defaults hook reads it to choose the
  // page title.
  parProfesseur_ = parProfesseur;
  Imprimante->DefinirNumeroImpression(parProfesseur ? P::NumeroParProfesseur : P::NumeroParMotif);
  // The mode's settings hold their own choice: the counts say again which
  // choices have teachers.
  DonnerNombres();
  // The second save stores the new mode under the new number, and in the other record if there is
  // one.
  EnregistrerOptions();
  MettreAJourControles();
}

int TFicheImpAbsencesProfesseursCoursNonAssures::PreparerLignes(TQRVCLReport& report) {
  namespace P = WinImpAbsencesProfesseursCoursNonAssures;
  namespace I = ImpressionProfesseursCoursNonAssures;
  namespace X = WinAssure;
  auto impression = std::make_shared<I::TImpression>();
  // Set before the measure, so that the taller lines are counted in the number a page can hold.
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  // Refused before the services are computed, so that the display's rows are left untouched when
  // nothing can be printed.
  if (parPage < P::LignesMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // The store is replaced inside the shared object, so the reading callback assigned above finds
  // these rows.
  impression->Lignes = TLignesImpCoursNonAssuresProfesseurs(parPage);
  P::TOptions options;
  options.UnProfParPage = unProfParPage_;
  options.Couleur = !!report.Couleur;
  options.Niveau = X::NiveauProfesseurs();
  const TJeuxCouleurs jeu = CellulesAbsences::JeuImpression();
  options.CouleurTotalProfesseur = jeu.Couleurs[4];
  options.CouleurTotalService = jeu.Couleurs[2];
  const std::uint8_t choix = Imprimante->Choix();
  // A copy for the filler and the column callbacks: they keep agreeing with each other even if the
  // user changes the mode later.
  const bool parProfesseur = parProfesseur_;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    std::vector<std::uint32_t> profs;
    if (choix == 0) {
      profs = X::TousLesProfesseurs();
    } else {
      const TypeInfosListe& l = WinAffichage::InfosListe(2);
      // Choice 2 is the selection of the teachers' list; any other value except 0 is the extracted
      // ones.
      const TListeNumeros& n = choix == 2 ? l.Selection : l.Extraction;
      // The list counts from 1 and includes Nombre itself: with 2 teachers, values 1 and 2 are
      // read.
      for (std::uint32_t i = 1; i <= n.Nombre; ++i) profs.push_back(n.Valeur(i));
    }
    // The fillers receive no teachers, so this computation has to come before either of them.
    X::CalculerServicesAbsentsProfesseurs(profs);
    if (parProfesseur)
      P::RemplirParProfesseur(impression->Lignes, options);
    else
      P::RemplirParMotif(impression->Lignes, options);
  });
  // The display computes its own rows again.
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(0);
  report.OnDefinirColonne = [impression, parProfesseur](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // While no page is being created the band is left without columns and nothing is painted.
    if (r.PageEnCreation == 0) return;
    // The printed order differs from the slot order: by teacher, the two durations come before the
    // date and the replacement is last. By reason, the list starts with the reason and drops the
    // teacher, subject, classes, date and replacement.
    const std::vector<std::uint8_t> colonnes =
        parProfesseur ? std::vector<std::uint8_t>{0, 1, 2, 7, 8, 3, 5, 6, 4}
                      : std::vector<std::uint8_t>{5, 6, 7, 8, 9};
    int total = 0;
    for (std::uint8_t s : colonnes) total += P::Poids[s];
    // The printable width is shared by weight within the mode's list: a slot weighing 4 out of a
    // total of 40 takes a tenth of the page.
    const double unite = r.LargeurImprimable / total;
    for (std::uint8_t s : colonnes)
      bande.AjouterColonneMethode(
          0, 255, unite * P::Poids[s],
          [impression, parProfesseur](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                      const QRectF& rect, std::intptr_t donnee) {
            I::DessinerCellule(b, parProfesseur, static_cast<std::uint8_t>(donnee), etat, ligne, rect,
                               *impression);
          },
          s);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
