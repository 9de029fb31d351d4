/*
 * Builds the print window for the timetables of classes without a lesson and keeps its controls in
 * step with one shared settings record. Construire creates the controls, with handlers that write
 * into the record as soon as the user changes something, and ends with FormShow, which fills the
 * controls through Charger. Charger sets the radio buttons and check boxes without notification,
 * so that loading does not run their handlers. Miniature then redraws the small sheet from the
 * record and from the margins shown. Closing by Preview or Print goes through Lancer, which sets
 * the destination first; the run registered by Installer does the printing afterwards.
 */
#include "print/framework/FicPrSp1.h"

#include <QLabel>

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/FicPParm.h"
#include "print/framework/ParametresClassesLibres.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrSp1Permanences.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

namespace CI = ControlesImpression;
namespace CL = ParametresClassesLibres;
using TCL = TypeParametresClassesLibres;

// Pairs of key and French text. The window in FicPrSpe.cpp asks for the last key too, without
// listing it in its own table, so look at both windows before renaming or removing it.
const Traduction::TTexte TextesFicPrSp1[] = {
    {"FicPrSp1ImpressionClassesNayantParCours", "Impression des classes n'ayant pas cours"},
    {"FicPrSp1Taillestandard", "Taille standard"},
    {"FicPrSp1Tailleminimale", "Taille minimale"},
    {"FicPrSp1Couleur", "Couleur"},
    {"FicAffClasseLibreSelectionnezUnePeriode",
     "Aucune classe n'est saisie : il n'y a pas de classe libre à imprimer."},
};

TCL& ReglagesSp1() { return CL::Parametres; }

// Hands out a reference, not a copy, so that the margin editor built in Construire can read and
// write the record through it. Droite leaves the switch by break and shares the final return,
// which also gives a result for a value outside the four sides.
std::int32_t& MargeSp1(CI::TEditionMarges::TCote c) {
  TCL& s = ReglagesSp1();
  switch (c) {
    case CI::TEditionMarges::Haut:
      return s.MargeHaut;
    case CI::TEditionMarges::Bas:
      return s.MargeBas;
    case CI::TEditionMarges::Gauche:
      return s.MargeGauche;
    case CI::TEditionMarges::Droite:
      break;
  }
  return s.MargeDroite;
}

}  // namespace

// Leaves the object in one of two states: built and loaded, or carrying only MessageImpossible.
// With 1 class it stops at the message; with 2 it builds the window.
TFicheParamImpSp1::TFicheParamImpSp1(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Impression des classes n'ayant pas cours") {
  setObjectName(QStringLiteral("FicheParamImpSp1"));
  // A base holding only its default class has no free class to print.
  if (WinClasse::NombreDeClasses() <= 1) {
    // The control pointers and Marges stay null on this path. FormShow, Orienter and
    // BtnConfigurer1Click are public and dereference them, so an opener has to test
    // MessageImpossible before it uses the window.
    MessageImpossible = Traduction::Traduire("FicAffClasseLibreSelectionnezUnePeriode");
    return;
  }
  Construire();
  SetCaption(Traduction::Traduire("FicPrSp1ImpressionClassesNayantParCours"));
}

TFicheParamImpSp1::~TFicheParamImpSp1() = default;

// The order matters at both ends. Visualisation1 comes first because the margin bounds and
// Miniature read it, and FormShow comes last because it dereferences the controls created in
// between.
void TFicheParamImpSp1::Construire() {
  QWidget* c = Client();
  SetClientSize(640, 520);
  Visualisation1 = new TVisualisation(c);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(405, 30, 230, 230);
  Visualisation1->SetTypeDessin(TVisualisation::EmploiDuTemps);
  Visualisation1->SetLibellePiedDePage(Traduction::Traduire("WinConstPiedDePage"));
  Visualisation1->SetItems1(
      {Traduction::Traduire("FicpparmTLun"), Traduction::Traduire("FicpparmMar"),
       Traduction::Traduire("FicpparmMer"), Traduction::Traduire("FicpparmJeu"),
       Traduction::Traduire("FicpparmVen"), Traduction::Traduire("FicpparmSam")});

  // The printer, its paper and the copies.
  const CI::TBandeImprimante bande =
      CI::BandeImprimante(c, {"FicpparmLabelImprimante", "FicpparmLabelFormat", "FicpparmNbCopies",
                              "FicpparmBtnConfigurer"});
  LabelImprimante1 = bande.LabelImprimante1;
  LabelFormat1 = bande.LabelFormat1;
  BtnConfigurer = bande.BtnConfigurer;
  ComboBoxNumCopies = bande.ComboBoxNumCopies;
  connect(BtnConfigurer, &QAbstractButton::clicked, this, [this] { BtnConfigurer1Click(); });

  // The days and places printed: the days by their rank among the worked
  // days.
  auto* plage = CI::Groupe(c, "GroupBoxPlageImpression", "FicpparmPlageImpression", 5, 52, 395, 74);
  CI::Etiquette(plage, "LabelJourDebut", "FicPPARMStrDu", "", 10, 20, 30);
  LeJourAuDebut = CI::Liste(plage, "LeJourAuDebut", 45, 18, 130);
  CI::Etiquette(plage, "LabelJourFin", "FicPPARMStrAu", "", 190, 20, 30);
  LeJourALaFin = CI::Liste(plage, "LeJourALaFin", 225, 18, 130);
  CI::Etiquette(plage, "LabelDebutHeure", "WinConstDe", "", 10, 46, 30);
  DebutHeure = CI::Liste(plage, "DebutHeure", 45, 44, 130);
  CI::Etiquette(plage, "LabelFinHeure", "WinConstA", "", 190, 46, 30);
  FinHeure = CI::Liste(plage, "FinHeure", 225, 44, 130);
  // The record counts days from 1 while the lists count from 0: picking the third item, index 2,
  // stores 3. Charger takes the 1 off again, so the two places must change together.
  CI::LierPlage(*LeJourAuDebut, *LeJourALaFin, [](int debut, int fin) {
    ReglagesSp1().PremierJour = debut + 1;
    ReglagesSp1().DernierJour = fin + 1;
  });
  // Places are stored as list indices, without the shift used for the days.
  CI::LierPlage(*DebutHeure, *FinHeure, [](int debut, int fin) {
    ReglagesSp1().PremierePlace = debut;
    ReglagesSp1().DernierePlace = fin;
  });

  // The sheet: orientation, axis, margins.
  auto* orientation =
      CI::Groupe(c, "GroupBoxOrientation", "FicPPARMStrOrientation", 5, 130, 395, 70);
  auto* page = new QWidget(orientation);
  page->setGeometry(10, 18, 380, 22);
  RadioButtonPortrait = CI::Radio(page, "RadioButtonPortrait", "FicPlannPortrait", "", 0, 0, 120);
  RadioButtonPaysage = CI::Radio(page, "RadioButtonPaysage", "FicPlannPaysage", "", 130, 0, 120);
  RadioButtonPortrait->OnClick = [this](TXeCustomCBRB&) { Orienter(true); };
  RadioButtonPaysage->OnClick = [this](TXeCustomCBRB&) { Orienter(false); };
  auto* axe = new QWidget(orientation);
  axe->setGeometry(10, 42, 380, 22);
  CI::Etiquette(axe, "LabelAxes", "FicpparmLabelAxeHorizontal", "", 0, 0, 120);
  RadioButtonHeureAxeHorizontal =
      CI::Radio(axe, "RadioButtonHeureAxeHorizontal", "FicpparmHeure", "", 130, 0, 110);
  RadioButtonJoursAxeHorizontal =
      CI::Radio(axe, "RadioButtonJoursAxeHorizontal", "FicpparmJours", "", 250, 0, 110);
  for (TXeRadioButton* r : {RadioButtonHeureAxeHorizontal, RadioButtonJoursAxeHorizontal})
    r->OnClick = [this](TXeCustomCBRB&) {
      // Both radio buttons share this handler, so it reads the state of one of them instead of
      // assuming which was clicked. The flag is written before Miniature, which reads it.
      ReglagesSp1().HeuresEnAbscisse = RadioButtonHeureAxeHorizontal->Checked() ? 1 : 0;
      Miniature();
    };
  auto* marges = CI::Groupe(c, "GroupBoxMarges", "FicPPARMStrMarges", 5, 204, 395, 50);
  // Each pair of margins within two thirds of the side they lie on, the
  // sides taken from the miniature's sheet.
  Marges = std::make_unique<CI::TEditionMarges>(
      marges, MargeSp1,
      [this](bool verticale) {
        // The two sides swap roles when the sheet turns. With HauteurPage 297 and LargeurPage 210,
        // the top and bottom pair is bounded by 2 * 297 / 3 = 198 in portrait and by 2 * 210 / 3 =
        // 140 in landscape; the left and right pair gets the opposite values.
        const bool portrait = Visualisation1->Format == TVisualisation::Portrait;
        const int e =
            verticale == portrait ? Visualisation1->HauteurPage : Visualisation1->LargeurPage;
        // Multiplying before dividing keeps the integer result close: a side of 100 gives 66,
        // where 2 * (100 / 3) would give the same but 2 / 3 * 100 would give 0.
        return 2 * e / 3;
      },
      [this](const CI::TMarges&) { Miniature(); });
  const char* libelles[][2] = {{"LabelMargeHaut", "FicPPARMStrHaut"},
                               {"LabelMargeBas", "FicPPARMStrBas"},
                               {"LabelMargeGauche", "FicPPARMStrGauche"},
                               {"LabelMargeDroite", "FicPPARMStrDroite"}};
  // The index serves both as the row of libelles and as the TCote value, so the labels must stay
  // in the order of the enumerators. Labels start at x = 10, 105, 200 and 295, with their fields
  // 50 further right.
  for (int i = 0; i < 4; ++i) {
    CI::Etiquette(marges, libelles[i][0], libelles[i][1], "", 10 + 95 * i, 20, 50);
    Marges->Edition(static_cast<CI::TEditionMarges::TCote>(i))->move(60 + 95 * i, 18);
  }

  // The font and its sizes.
  auto* police = CI::Groupe(c, "GroupBoxNomPolice", "FicpparmOptionsCaracteres", 5, 258, 395, 48);
  NomDuFont = CI::Liste(police, "NomDuFont", 10, 18, 375);
  // The name is cut to its first 255 characters before it is stored; a shorter one passes
  // unchanged.
  NomDuFont->OnChange = [](TXebsSkinComboBox& b) {
    ReglagesSp1().Police.Assigner(b.Element(b.ItemIndex()).substr(0, 255));
  };
  auto* tailles =
      CI::Groupe(c, "GroupBoxTaillePoliceCours", "FicpparmOptionsTailles", 5, 310, 395, 48);
  CI::Etiquette(tailles, "LabelStandard", "FicPrSp1Taillestandard", "", 10, 20, 110);
  TailleStandard = CI::Liste(tailles, "TailleStandard", 125, 18, 55);
  CI::Etiquette(tailles, "LabelMinimale", "FicPrSp1Tailleminimale", "", 200, 20, 110);
  TailleMinimale = CI::Liste(tailles, "TailleMinimale", 315, 18, 55);
  // The two values received are sizes, not list indices: Charger shows size n at index n - 1.
  CI::LierTailles(*TailleStandard, *TailleMinimale, [](std::int32_t t, std::int32_t m) {
    ReglagesSp1().TailleTexte = t;
    ReglagesSp1().TailleTexteMin = m;
  });

  // The header, the colours and the times.
  auto* entete = CI::Groupe(c, "GroupBoxEntete", "FicpparmGroupBoxEntete", 405, 265, 230, 70);
  // The lambda returns a reference to the byte in the record, which lets cases_ both load the box
  // from it and store a click in it.
  DateEtHoraire = cases_.Case(
      entete, "DateEtHoraire", "FicpparmDateEtHoraire", "",
      []() -> std::uint8_t& { return ReglagesSp1().DateEtHeure; }, false, 10, 18, 210);
  NumeroDePage = cases_.Case(
      entete, "NumeroDePage", "FicpparmNumeroDePage", "",
      []() -> std::uint8_t& { return ReglagesSp1().NumeroPage; }, false, 10, 42, 210);
  auto* couleur = CI::Groupe(c, "GroupBoxCouleur", "FicPrSp1Couleur", 405, 340, 230, 70);
  SansFontSur = CI::Radio(couleur, "SansFontSur", "FicpparmSansFontSur", "", 10, 18, 210);
  FontGrisSur = CI::Radio(couleur, "FontGrisSur", "FicpparmFontGrisSur", "", 10, 42, 210);
  for (TXeRadioButton* r : {SansFontSur, FontGrisSur})
    r->OnClick = [this](TXeCustomCBRB&) {
      // The two flags are written together so that they stay opposite. Charger looks at SansFond
      // alone to choose the button, so setting just one of them would let the window and the
      // record disagree.
      ReglagesSp1().SansFond = SansFontSur->Checked() ? 1 : 0;
      ReglagesSp1().FondGris = FontGrisSur->Checked() ? 1 : 0;
    };
  auto* horaire = CI::Groupe(c, "GroupBoxHoraire", "FicpparmGroupBoxHoraire", 405, 415, 230, 70);
  HoraireDetaille1 =
      CI::Radio(horaire, "HoraireDetaille1", "FicpparmHoraireDetaille1", "", 10, 18, 210);
  HoraireDetaille3 =
      CI::Radio(horaire, "HoraireDetaille3", "FicpparmHoraireDetaille3", "", 10, 42, 210);
  // Times inside the courses are not a choice of this print.
  for (TXeRadioButton* r : {HoraireDetaille1, HoraireDetaille3})
    r->OnClick = [this](TXeCustomCBRB&) {
      // The second button leaves both flags at 0, and Charger selects it whenever HoraireSurGrille
      // is 0.
      ReglagesSp1().HoraireSurGrille = HoraireDetaille1->Checked() ? 1 : 0;
      ReglagesSp1().HoraireDansCours = 0;
    };

  auto* enTete = CI::Groupe(c, "XeSkinGroupBoxEnteteEtPiedDePage", "FicPparmEnteteEtPiedDePage", 5,
                            362, 395, 96);
  CI::Etiquette(enTete, "LabelTitreDePage", "FicpparmLabelTitreDePage", "", 10, 18, 375);
  TitreDePage = CI::EditionTexte(
      enTete, "TitreDePage", 100, []() -> ShortString<255>& { return ReglagesSp1().Commentaire; },
      10, 38, 375);
  CI::Etiquette(enTete, "LabelPiedDePage", "FicpparmLabelPiedDePage", "", 10, 62, 100);
  PieddePage = CI::EditionTexte(
      enTete, "PieddePage", 255, []() -> ShortString<255>& { return ReglagesSp1().PiedDePage; },
      110, 62, 275);

  auto* boutons = new QWidget(c);
  boutons->setObjectName(QStringLiteral("PanelBoutons"));
  boutons->setGeometry(5, 490, 395, 26);
  // The result codes given to the buttons here are repeated in the connections below, and the
  // opener acts on them, so a code has to change in both places.
  BtnAnnuler = CI::Bouton(boutons, "BtnAnnuler", "FicpparmBtnAnnuler", "", mrCancel);
  BtnPrevoir = CI::Bouton(boutons, "BtnPrevoir", "FicpparmBtnPrevoir", "", mrYes);
  BtnImprimer = CI::Bouton(boutons, "BtnImprimer", "FicpparmBtnImprimer", "", mrOk);
  BtnPrevoir->move(115, 0);
  BtnImprimer->move(230, 0);
  connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(BtnPrevoir, &QAbstractButton::clicked, this, [this] { Lancer(false, mrYes); });
  connect(BtnImprimer, &QAbstractButton::clicked, this, [this] { Lancer(true, mrOk); });
  // Runs after the controls above have been created; a control added below this call would not
  // exist yet when it runs.
  CI::Traduire(this);
  FormShow();
}

// The settings shown: the printer and its paper, every control from the
// settings, the printer's fonts and the copies.
void TFicheParamImpSp1::FormShow() {
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  Charger();
  // The stored font name goes in and the returned one is stored back, so merely opening the window
  // can change this setting.
  ReglagesSp1().Police.Assigner(CI::RemplirPolices(*NomDuFont, ReglagesSp1().Police.str()));
  CI::MontrerCopies(*ComboBoxNumCopies);
  BtnImprimer->setEnabled(true);
}

// Copies the record into the controls. It also sets the printer's orientation from the record, so
// calling it has an effect outside the window.
void TFicheParamImpSp1::Charger() {
  TCL& s = ReglagesSp1();
  cases_.ChargerSansNotification();
  (s.SansFond ? SansFontSur : FontGrisSur)->SetCheckedSansNotification(true);
  (s.HoraireSurGrille ? HoraireDetaille1 : HoraireDetaille3)->SetCheckedSansNotification(true);
  const bool portrait = s.Portrait != 0;
  // Orientation 0 is portrait and 1 is landscape for the printer. The format is set on the
  // miniature before Marges->Charger, since the margin bounds are computed from that format.
  ZemPrinter().SetOrientation(portrait ? 0 : 1);
  Visualisation1->SetFormat(portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  (s.HeuresEnAbscisse ? RadioButtonHeureAxeHorizontal : RadioButtonJoursAxeHorizontal)
      ->SetCheckedSansNotification(true);
  Marges->Charger();
  CI::MontrerTexte(*TitreDePage, s.Commentaire.str());
  CI::MontrerTexte(*PieddePage, s.PiedDePage.str());
  // The worked days, item n − 1 the n-th of them.
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  LeJourAuDebut->Vider();
  LeJourALaFin->Vider();
  for (int d = 1; d <= 7; ++d) {
    // Days not worked are skipped, so an index is a rank and not a day number. If day 3 is not
    // worked, day 4 takes index 2 and is stored as rank 3.
    if (b.JoursOuvres[d - 1] == 0) continue;
    std::string nom;
    WinJoursOuvres::NomDuJour(d - 1, true, nom);
    LeJourAuDebut->AjouterElement(nom);
    LeJourALaFin->AjouterElement(nom);
  }
  const int jours = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours;
  // The grid's number of days and the number of items listed come from different sources; the
  // smaller one keeps the default last day inside the list.
  const int dernier = std::min(jours, LeJourALaFin->count());
  // With 5 items, a stored 9 becomes index 4 and a stored 0 becomes -1, no selection. An empty
  // list makes both bounds -1, which std::clamp still accepts.
  LeJourAuDebut->SetItemIndex(std::clamp(s.PremierJour - 1, -1, LeJourAuDebut->count() - 1));
  // With 5 days in the grid and in the list, a stored 6 selects index 4 and a stored 3 selects
  // index 2. A stored 0 gives -1, which the next line turns into the last day.
  LeJourALaFin->SetItemIndex(s.DernierJour > jours ? dernier - 1 : s.DernierJour - 1);
  if (LeJourALaFin->ItemIndex() < 0) LeJourALaFin->SetItemIndex(dernier - 1);
  TailleStandard->SetItemIndex(s.TailleTexte - 1);
  TailleMinimale->SetItemIndex(s.TailleTexteMin - 1);
  // Both lists are filled before anything is selected in them, because the selection and the count
  // below depend on their items.
  FicPParm::RemplirHoraires(*DebutHeure, true);
  FicPParm::RemplirHoraires(*FinHeure, false);
  DebutHeure->SetItemIndex(s.PremierePlace);
  const int derniere = FinHeure->count() - 1;
  // The cast catches negative and too large values in one test. With 20 items, derniere is 19: a
  // stored 25 exceeds it, and so does -1, which becomes 4294967295.
  if (static_cast<std::uint32_t>(s.DernierePlace) > static_cast<std::uint32_t>(derniere))
    FinHeure->SetItemIndex(derniere);
  else
    FinHeure->SetItemIndex(s.DernierePlace);
  // A selection that did not take, or that landed on an item without text, also falls back to the
  // last item.
  if (FinHeure->ItemIndex() < 0 || FinHeure->Text().empty()) FinHeure->SetItemIndex(derniere);
  Miniature();
}

// The miniature shows the sheet as the settings lay it out.
void TFicheParamImpSp1::Miniature() {
  const TCL& s = ReglagesSp1();
  Visualisation1->SetFormat(s.Portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  // The flag and the enumerator name opposite axes: hours across gives Ordonnee. The miniature in
  // FicPrSpe.cpp, with its places across, uses Ordonnee as well.
  Visualisation1->SetOrientation(s.HeuresEnAbscisse ? TVisualisation::Ordonnee
                                                    : TVisualisation::Abscisse);
  Visualisation1->SetNombreX(s.NombreX);
  Visualisation1->SetNombreY(s.NombreY);
  // Taken from the editor and not from the record, so the drawing matches the margins in the
  // fields.
  const CI::TMarges& m = Marges->Montrees();
  Visualisation1->SetMargeHaut(m.Haut);
  Visualisation1->SetMargeBas(m.Bas);
  Visualisation1->SetMargeGauche(m.Gauche);
  Visualisation1->SetMargeDroite(m.Droite);
}

// Turns the printer, the miniature, the margins and the record together. Calling it again with the
// same orientation leaves the margins alone.
void TFicheParamImpSp1::Orienter(bool Portrait) {
  TCL& s = ReglagesSp1();
  ZemPrinter().SetOrientation(Portrait ? 0 : 1);
  // The miniature still holds the former format here, which is how a real turn is detected.
  // Tourner runs just for a real turn, because a further call would turn the margins once more.
  if ((Visualisation1->Format == TVisualisation::Portrait) != Portrait) {
    Visualisation1->SetFormat(Portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
    Marges->Tourner();
  }
  // Must come before Miniature, which sets the format from this flag and would otherwise put the
  // former orientation back.
  s.Portrait = Portrait ? 1 : 0;
  Miniature();
}

// After the printer's set-up the window takes what it changed: orientation
// (the margins turning with it), fonts, copies, the printer and its paper.
void TFicheParamImpSp1::BtnConfigurer1Click() {
  TZemPrinterSetup().Execute();
  // Any value other than 1 counts as portrait.
  const bool portrait = ZemPrinter().GetOrientation() != 1;
  Orienter(portrait);
  ReglagesSp1().Police.Assigner(CI::RemplirPolices(*NomDuFont, ReglagesSp1().Police.str()));
  // A printer reporting 0 copies gives 1. The count is stored before MontrerCopies, which receives
  // nothing but the box.
  WinPrUtl::NombreCopies = std::max(1, ZemPrinter().GetCopies());
  CI::MontrerCopies(*ComboBoxNumCopies);
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  show();
}

// The free classes' timetables are previewed on the whole page of the
// preview window.
void TFicheParamImpSp1::Lancer(bool Imprimante, int Resultat) {
  // The destination is set before the modal result, because that result closes the window and the
  // run that follows depends on the destination.
  CI::Diriger(Imprimante, true);
  SetModalResult(Resultat);
}

namespace FicPrSp1 {

// Ties the run function's address to a window factory and to the run itself. The factory gets
// three steps: a preparation that ignores its number, the modal display, and the message that
// replaces the window when it is not empty.
void Installer() {
  // The window's run prints the week and choices the free-classes display
  // shows when the window closes.
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerEmploisDuTempsPermanence,
      {FabriqueFenetre<TFicheParamImpSp1>([](TFicheParamImpSp1&, std::int32_t) {},
                                    [](TFicheParamImpSp1& f) { return f.ShowModal(); },
                                    [](const TFicheParamImpSp1& f) { return f.MessageImpossible; }),
       [] {
         // The display is looked up when the run starts, not at registration, and nothing is
         // printed when there is none.
         if (const auto a = ImpressionsClassesLibres::AffichageCourant()) WinPrSp1::ImprimerEmploisDuTempsPermanence(*a);
       }});
}


// Call this before a window is built: the constructor already asks for translated texts.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrSp1);
  Installer();
}

}  // namespace FicPrSp1

}  // namespace zem
