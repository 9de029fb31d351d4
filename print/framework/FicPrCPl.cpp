/*
 * Builds the settings window for printing the class councils' planning of the current session, and
 * registers it with the print dispatcher. The controls write straight into the one shared settings
 * record, CP::Parametres, and Charger reads that record back into them. The constructor moves to
 * the session, builds the controls, then loads them, because the lists of hours depend on the
 * session. The orientation is held in three places, the settings, the printer and the miniature,
 * which Orienter keeps in step. Lancer only closes the window with a modal result; the drawing is
 * a separate function registered beside the window in Initialiser.
 */
#include "print/framework/FicPrCPl.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <string>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrCPl.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

namespace CI = ControlesImpression;
namespace CP = ParametresConseilsPlannings;
using TCP = TypeParametresConseilsPlannings;
using TFiche = TFicheImprimerConseilsPlannings;

// The keys must match those passed in Construire letter for letter, including the uneven capitals
// of FicPrCpllignes and FicPrCpljusquA. The unit after the legend width is itself one of these
// texts.
const Traduction::TTexte TextesFicPrCPl[] = {
    {"FicPrCplRessourcesParBloc", "Jours par page :"},
    {"FicPrCplLegendes_de", "Légendes de"},
    {"FicPrCpllignes", "cm"},
    {"FicPrCplPlageHoraire", "Plage horaire"},
    {"FicPrCplDepuis", "Depuis"},
    {"FicPrCpljusquA", "jusqu'à"},
    {"FicPrCplJoursAImprimer", "Jours à imprimer"},
    {"FicPrCplDu", "Du"},
    {"FicPrCplAu", "au"},
    {"FicPrCplNePasImprimerLes", "Ne pas imprimer les jours sans conseil"},
    {"FicPrCplLabelImprimante", "Imprimante : "},
    {"FicPrCplLabelFormat", "Format : "},
    {"FicPrCplBtnConfig", "Configuration"},
    {"FicPrCplBtnImprimer", "Imprimer"},
    {"FicPrCplBtnPrevoir", "Aperçu"},
    {"FicPrCplBtnAnnuler", "Fermer"},
    {"FicPrCplGroupBoxMarges", "Marges (cm)"},
    {"FicPrCplLabelHaut", "Haut :"},
    {"FicPrCplLabelBas", "Bas :"},
    {"FicPrCplLabelGauche", "Gauche :"},
    {"FicPrCplLabelDroite", "Droite :"},
    {"FicPrCplOrientation", "Orientation"},
    {"FicPrCplPortrait", "Portrait"},
    {"FicPrCplPaysage", "Paysage"},
    {"FicPrCplGroupBoxDisposition", "Disposition"},
    {"FicPrCplGroupBoxentete", "Entête"},
    {"FicPrCplDateEtHoraire", "Date et heure"},
    {"FicPrCplNumeroDePage", "Numéro de page"},
    {"FicPrCplGroupBoxHoraire", "Horaire"},
    {"FicPrCplHoraireDetaille2", "Dans le conseil"},
    {"FicPrCplGroupBoxPriorite", "Priorité"},
    {"FicPrCplLaVitesse", "Vitesse"},
    {"FicPrCplLaQualite", "Qualité"},
    {"FicPrCplDateNonCompriseEntreBornesSession",
     "La date doit être comprise entre la première et la dernière date de la session."},
};

// Returns a reference, not a copy, so an assignment through it changes the shared settings at
// once. There is no local draft, so closing with Cancel does not undo what was already changed.
TCP& ReglagesCPl() { return CP::Parametres; }

// Gives TEditionMarges the field behind each side, as a reference it can both read and write.
std::int32_t& MargeCPl(CI::TEditionMarges::TCote c) {
  TCP& s = ReglagesCPl();
  switch (c) {
    case CI::TEditionMarges::Haut:
      return s.MargeHaut;
    case CI::TEditionMarges::Bas:
      return s.MargeBas;
    case CI::TEditionMarges::Gauche:
      return s.MargeGauche;
    case CI::TEditionMarges::Droite:
      // The right side leaves the switch and is served by the final return, so every path returns
      // a valid reference.
      break;
  }
  return s.MargeDroite;
}

// A result of 0 means that no session is chosen; the callers test for it before they query the
// session.
std::uint32_t SessionCPl() { return WinAffSessionConseil::SessionCourante(); }
// Gives 0 when no session is chosen or the chosen one no longer exists. FinSessionCPl does the
// same, so without a session both bounds are 0 and ChangerDate refuses any later date.
TDateTime DebutSessionCPl() {
  const std::uint32_t s = SessionCPl();
  return s && WinSessionConseil::ExisteSessionConseil(s)
             ? WinSessionConseil::DateDebutSessionConseil(s)
             : 0;
}
TDateTime FinSessionCPl() {
  const std::uint32_t s = SessionCPl();
  return s && WinSessionConseil::ExisteSessionConseil(s)
             ? WinSessionConseil::DateFinSessionConseil(s)
             : 0;
}

// A byte of the settings for the bound boxes.
template <std::uint8_t TCP::*Champ>
std::uint8_t& OctetCPl() {
  // The field is a template argument, so each instance is a plain function without captured state
  // that can be handed to a bound box. The settings are looked up again at each call.
  return ReglagesCPl().*Champ;
}

}  // namespace

TFicheImprimerConseilsPlannings::TFicheImprimerConseilsPlannings(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Planning des conseils de classe") {
  setObjectName(QStringLiteral("FicheImprimerConseilsPlannings"));
  // The session printed is the table's current record, whose hours the
  // lists show.
  if (WinSessionConseil::Unite().Handle() && SessionCPl() != 0)
    WinSessionConseil::AllerALaSessionConseil(SessionCPl());
  // Must follow the move to the session above: Construire ends with FormShow, which fills the
  // lists of hours from that session.
  Construire();
  SetCaption(Traduction::Traduire("FicPrCplPlanningConseils"));
}

TFicheImprimerConseilsPlannings::~TFicheImprimerConseilsPlannings() = default;

// Creates the controls and their handlers first, then translates and loads them. A handler may
// name a control created further down, since none is meant to run before the whole window is
// built.
void TFicheImprimerConseilsPlannings::Construire() {
  QWidget* c = Client();
  SetClientSize(640, 664);
  Visualisation1 = new TVisualisation(c);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(405, 52, 230, 230);
  Visualisation1->SetTypeDessin(TVisualisation::Planning);
  Visualisation1->SetLibellePiedDePage(Traduction::Traduire("WinConstPiedDePage"));

  const CI::TBandeImprimante bande = CI::BandeImprimante(
      c,
      {"FicPrCplLabelImprimante", "FicPrCplLabelFormat", "FicPlannNbCopies", "FicPrCplBtnConfig"});
  LabelImprimante1 = bande.LabelImprimante1;
  LabelFormat1 = bande.LabelFormat1;
  BtnConfigurer = bande.BtnConfigurer;
  ComboBoxNumCopies = bande.ComboBoxNumCopies;
  connect(BtnConfigurer, &QAbstractButton::clicked, this, [this] { BtnConfigurer1Click(); });

  // The days of the session printed.
  auto* jours = CI::Groupe(c, "GroupBoxJoursAImprimer", "FicPrCplJoursAImprimer", 5, 52, 395, 74);
  CI::Etiquette(jours, "Label9", "FicPrCplDu", "", 10, 20, 30);
  ZemDateTimePickerDateDebut = new TXebsSkinDateEdit(jours);
  ZemDateTimePickerDateDebut->setObjectName(QStringLiteral("ZemDateTimePickerDateDebut"));
  ZemDateTimePickerDateDebut->setGeometry(45, 18, 130, 22);
  CI::Etiquette(jours, "Label10", "FicPrCplAu", "", 190, 20, 30);
  ZemDateTimePickerDateFin = new TXebsSkinDateEdit(jours);
  ZemDateTimePickerDateFin->setObjectName(QStringLiteral("ZemDateTimePickerDateFin"));
  ZemDateTimePickerDateFin->setGeometry(225, 18, 130, 22);
  ZemDateTimePickerDateDebut->OnDateChange = [this](TXebsSkinDateEdit& e) {
    ZemDateTimePickerDateDebutDateChange(&e);
  };
  ZemDateTimePickerDateFin->OnDateChange = [this](TXebsSkinDateEdit& e) {
    ZemDateTimePickerDateFinDateChange(&e);
  };
  // The box says the opposite of the byte it is bound to, hence the inverse flag: ticked, "do not
  // print days without a council" stores 0 in AvecJoursSansConseil.
  SansConseil = cases_.Case(jours, "SansConseil", "FicPrCplNePasImprimerLes", "",
                            OctetCPl<&TCP::AvecJoursSansConseil>, true, 10, 46, 375);

  // The places of the session's day.
  auto* heures = CI::Groupe(c, "DebutHeureBox", "FicPrCplPlageHoraire", 5, 130, 395, 48);
  CI::Etiquette(heures, "Label24", "FicPrCplDepuis", "", 10, 20, 50);
  DebutHeure = CI::Liste(heures, "DebutHeure", 65, 18, 110);
  CI::Etiquette(heures, "Label23", "FicPrCpljusquA", "", 190, 20, 50);
  FinHeure = CI::Liste(heures, "FinHeure", 245, 18, 110);
  // The list indexes are stored directly as place numbers. This holds because RemplirHeures adds
  // one entry per place, starting with place 0.
  CI::LierPlage(*DebutHeure, *FinHeure, [](int debut, int fin) {
    ReglagesCPl().PremierePlace = debut;
    ReglagesCPl().DernierePlace = fin;
  });

  // The sheet: orientation, axis, legends, days a page, margins.
  auto* orientation = CI::Groupe(c, "OrientationPlanning", "FicPrCplOrientation", 5, 182, 395, 96);
  // Orientation and axis each get their own parent widget inside the group, which separates the
  // two pairs of radio buttons: a choice in one pair must not clear the other.
  auto* page = new QWidget(orientation);
  page->setGeometry(10, 18, 380, 22);
  RadioButtonPortrait = CI::Radio(page, "RadioButtonPortrait", "FicPrCplPortrait", "", 0, 0, 120);
  RadioButtonPaysage = CI::Radio(page, "RadioButtonPaysage", "FicPrCplPaysage", "", 130, 0, 120);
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
      // The setting is written before Axe is called, because Axe reads it and not the buttons.
      ReglagesCPl().HeuresEnAbscisse = RadioButtonHeureAxeHorizontal->Checked() ? 1 : 0;
      Axe();
    };
  LabelLegendesDe =
      CI::Etiquette(orientation, "LabelLegendesDe", "FicPrCplLegendes_de", "", 10, 68, 100);
  EditTailleNoms = CI::EditionMillimetres(orientation, "EditTailleNoms", 115, 66);
  LabelLignes = CI::Etiquette(orientation, "LabelLignes", "FicPrCpllignes", "", 160, 68, 60);
  // The legends take at most 5 cm of the sheet.
  EditTailleNoms->OnExit = [this](TXebsSkinEdit&) {
    // The value is handled in millimetres while the edit shows centimetres. An entry of 6.2 is
    // read as 62, cut to 50 and shown again as 5 cm; an entry of 4.5 is stored as 45 and its text
    // is left alone.
    const std::int32_t lu = CI::ValeurMillimetres(*EditTailleNoms);
    const std::int32_t v = std::min(lu, 50);
    if (v != lu) EditTailleNoms->SetText(CI::TexteMillimetres(v));
    ReglagesCPl().TailleLegendes = v;
  };
  auto* disposition =
      CI::Groupe(c, "GroupBoxDisposition", "FicPrCplGroupBoxDisposition", 5, 282, 395, 48);
  CI::Etiquette(disposition, "LabelNbrDeRessourcesParBloc", "FicPrCplRessourcesParBloc", "", 10, 20,
                150);
  BoxNbRessource = CI::Liste(disposition, "BoxNbRessource", 165, 18, 60);
  // Entry n stands at index n - 1, so the handler below adds 1: choosing index 6 stores 7 days a
  // page and shows 7 in the miniature.
  for (int n = 1; n <= 62; ++n) BoxNbRessource->AjouterElement(std::to_string(n));
  BoxNbRessource->OnChange = [this](TXebsSkinComboBox& b) {
    ReglagesCPl().JoursParPage = b.ItemIndex() + 1;
    Visualisation1->SetNombreRessources(ReglagesCPl().JoursParPage);
  };
  auto* marges = CI::Groupe(c, "GroupBoxMarges", "FicPrCplGroupBoxMarges", 5, 334, 395, 48);
  // A pair of margins may take the whole side, taken by the printer's
  // orientation.
  Marges = std::make_unique<CI::TEditionMarges>(
      marges, MargeCPl,
      [this](bool verticale) {
        // Orientation 1 of the printer is landscape, the value Orienter gives it. The test below
        // yields HauteurPage for the vertical pair in portrait and for the horizontal pair in
        // landscape, so HauteurPage and LargeurPage are taken as the sides of the upright sheet,
        // whichever way it is turned.
        const bool portrait = ZemPrinter().GetOrientation() != 1;
        return verticale == portrait ? Visualisation1->HauteurPage : Visualisation1->LargeurPage;
      },
      [this](const CI::TMarges& m) {
        // Each change of the margins is passed on to the miniature, so it follows the edits
        // without reading the settings itself.
        Visualisation1->SetMargeHaut(m.Haut);
        Visualisation1->SetMargeBas(m.Bas);
        Visualisation1->SetMargeGauche(m.Gauche);
        Visualisation1->SetMargeDroite(m.Droite);
      });
  const char* libelles[][2] = {{"LabelHaut", "FicPrCplLabelHaut"},
                               {"LabelBas", "FicPrCplLabelBas"},
                               {"LabelGauche", "FicPrCplLabelGauche"},
                               {"LabelDroite", "FicPrCplLabelDroite"}};
  // The index picks the label and is also cast to TCote, so the rows above must keep the order of
  // that enumeration. Each pair takes 95 pixels: for i = 2 the label is at 200 and its edit at
  // 250.
  for (int i = 0; i < 4; ++i) {
    CI::Etiquette(marges, libelles[i][0], libelles[i][1], "", 10 + 95 * i, 20, 50);
    Marges->Edition(static_cast<CI::TEditionMarges::TCote>(i))->move(60 + 95 * i, 18);
  }

  // The font and its sizes.
  auto* police = CI::Groupe(c, "GroupCaractere", "FicPlannCaracteres", 5, 386, 395, 48);
  NomDuFont = CI::Liste(police, "NomDuFont", 10, 18, 375);
  NomDuFont->OnChange = [](TXebsSkinComboBox& b) {
    // The name is cut to 255 bytes before it is stored.
    ReglagesCPl().Police.Assigner(b.Element(b.ItemIndex()).substr(0, 255));
  };
  auto* tailles = CI::Groupe(c, "GroupTaille", "FicPlannTailleTexteCours", 405, 286, 230, 48);
  CI::Etiquette(tailles, "TaillePossible", "FicPlannTaillePossible", "", 10, 20, 65);
  TailleStandard = CI::Liste(tailles, "TailleStandard", 75, 18, 45);
  CI::Etiquette(tailles, "Minimale", "FicPlannTailleMinimale", "", 125, 20, 55);
  TailleMinimale = CI::Liste(tailles, "TailleMinimale", 180, 18, 45);
  CI::LierTailles(*TailleStandard, *TailleMinimale, [](std::int32_t t, std::int32_t m) {
    ReglagesCPl().TailleTexte = t;
    ReglagesCPl().TailleTexteMin = m;
  });
  auto* taillesNoms =
      CI::Groupe(c, "GroupTailleStandard", "FicPlannTailleRessource", 405, 338, 230, 48);
  CI::Etiquette(taillesNoms, "LabelStandard", "FicPlannTaillePossible", "", 10, 20, 65);
  TailleStandardLegende = CI::Liste(taillesNoms, "TailleStandardLegende", 75, 18, 45);
  CI::Etiquette(taillesNoms, "LabelMinimale", "FicPlannTailleMinimale", "", 125, 20, 55);
  TailleMinimaleLegende = CI::Liste(taillesNoms, "TailleMinimaleLegende", 180, 18, 45);
  CI::LierTailles(*TailleStandardLegende, *TailleMinimaleLegende,
                  [](std::int32_t t, std::int32_t m) {
                    ReglagesCPl().TailleNoms = t;
                    ReglagesCPl().TailleNomsMin = m;
                  });

  // The header, the times, the colours and the speed.
  auto* entete = CI::Groupe(c, "GroupBoxentete", "FicPrCplGroupBoxentete", 405, 390, 230, 70);
  DateEtHoraire = cases_.Case(entete, "DateEtHoraire", "FicPrCplDateEtHoraire", "",
                              OctetCPl<&TCP::DateEtHeure>, false, 10, 18, 210);
  NumeroDePage = cases_.Case(entete, "NumeroDePage", "FicPrCplNumeroDePage", "",
                             OctetCPl<&TCP::NumeroPage>, false, 10, 42, 210);
  auto* horaire = CI::Groupe(c, "GroupBoxHoraire", "FicPrCplGroupBoxHoraire", 5, 438, 395, 48);
  HoraireDetaille1 = CI::Radio(horaire, "HoraireDetaille1", "FicPlannSurGrille", "", 10, 18, 120);
  HoraireDetaille2 =
      CI::Radio(horaire, "HoraireDetaille2", "FicPrCplHoraireDetaille2", "", 135, 18, 120);
  HoraireDetaille3 = CI::Radio(horaire, "HoraireDetaille3", "FicPlannParNumero", "", 260, 18, 120);
  for (TXeRadioButton* r : {HoraireDetaille1, HoraireDetaille2, HoraireDetaille3})
    r->OnClick = [this](TXeCustomCBRB&) {
      // Two bytes hold three choices: on the grid gives 1 and 0, in the council 0 and 1, by number
      // 0 and 0. Charger decodes them in the same way, so a fourth choice would need a change in
      // both places.
      ReglagesCPl().HoraireSurGrille = HoraireDetaille1->Checked() ? 1 : 0;
      ReglagesCPl().HoraireDansConseil = HoraireDetaille2->Checked() ? 1 : 0;
    };
  auto* couleur = CI::Groupe(c, "GroupBoxCouleur", "FicPlannCouleur", 405, 464, 230, 110);
  SansFontSur = CI::Radio(couleur, "SansFontSur", "FicPlannSansFontSur", "", 10, 18, 210);
  FontGrisSur = CI::Radio(couleur, "FontGrisSur", "FicPlannFontGrisSur", "", 10, 40, 210);
  TextCouleurSur = CI::Radio(couleur, "TextCouleurSur", "FicPlannTexteEnCouleur", "", 10, 62, 210);
  FontCouleurSur = CI::Radio(couleur, "FontCouleurSur", "FicPlannFontEnCouleur", "", 10, 84, 210);
  for (TXeRadioButton* r : {SansFontSur, FontGrisSur, TextCouleurSur, FontCouleurSur})
    r->OnClick = [this](TXeCustomCBRB&) {
      // All four bytes are rewritten at each click, so the former choice is cleared along with the
      // new one being set. Charger tests them in a fixed order and would show only the first one
      // set.
      ReglagesCPl().SansFond = SansFontSur->Checked() ? 1 : 0;
      ReglagesCPl().FondGris = FontGrisSur->Checked() ? 1 : 0;
      ReglagesCPl().TexteCouleur = TextCouleurSur->Checked() ? 1 : 0;
      ReglagesCPl().FondCouleur = FontCouleurSur->Checked() ? 1 : 0;
    };
  auto* priorite = CI::Groupe(c, "GroupBoxPriorite", "FicPrCplGroupBoxPriorite", 5, 490, 395, 48);
  LaVitesse = CI::Radio(priorite, "LaVitesse", "FicPrCplLaVitesse", "", 10, 18, 180);
  LaQualite = CI::Radio(priorite, "LaQualite", "FicPrCplLaQualite", "", 200, 18, 180);
  LaVitesse->OnClick = LaQualite->OnClick = [this](TXeCustomCBRB&) {
    ReglagesCPl().PrioriteVitesse = LaVitesse->Checked() ? 1 : 0;
  };

  CI::Etiquette(c, "LabelTitreDePage", "FicPlannTitreDePage", "", 8, 582, 190);
  // The edit receives a function that returns the field, so it reaches the current settings when
  // it needs them.
  TitreDePage = CI::EditionTexte(
      c, "TitreDePage", 255, []() -> ShortString<255>& { return ReglagesCPl().Commentaire; }, 200,
      580, 435);
  CI::Etiquette(c, "LabelPiedDePage", "FicPlannPiedDePage", "", 8, 606, 190);
  PieddePage = CI::EditionTexte(
      c, "PieddePage", 255, []() -> ShortString<255>& { return ReglagesCPl().PiedDePage; }, 200,
      604, 435);

  auto* boutons = new QWidget(c);
  boutons->setObjectName(QStringLiteral("PanelBoutons"));
  boutons->setGeometry(290, 634, 345, 26);
  CancelBtn = CI::Bouton(boutons, "CancelBtn", "FicPrCplBtnAnnuler", "", mrCancel);
  BtnPrevoir = CI::Bouton(boutons, "BtnPrevoir", "FicPrCplBtnPrevoir", "", mrYes);
  BtnImprimerPlanning = CI::Bouton(boutons, "BtnImprimerPlanning", "FicPrCplBtnImprimer", "", mrOk);
  BtnPrevoir->move(115, 0);
  BtnImprimerPlanning->move(230, 0);
  connect(CancelBtn, &QAbstractButton::clicked, this, [this] {
    // Leaving without printing also clears the HTML request, so that it does not stay set for a
    // later print. Lancer clears it too.
    WinPrUtl::GenerationHTML = false;
    SetModalResult(mrCancel);
  });
  connect(BtnPrevoir, &QAbstractButton::clicked, this, [this] { Lancer(false, mrYes); });
  connect(BtnImprimerPlanning, &QAbstractButton::clicked, this, [this] { Lancer(true, mrOk); });
  // Has to come after the last control is created, since it works on the window's existing
  // contents. FormShow then replaces the printer and format labels with their actual values.
  CI::Traduire(this);
  FormShow();
}

void TFicheImprimerConseilsPlannings::FormShow() {
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  Charger();
  // The stored font name is passed along so that the refilled list can show it as the current
  // choice.
  CI::RemplirPolices(*NomDuFont, ReglagesCPl().Police.str());
  CI::MontrerCopies(*ComboBoxNumCopies);
  BtnImprimerPlanning->setEnabled(true);
}

void TFicheImprimerConseilsPlannings::Charger() {
  TCP& s = ReglagesCPl();
  // Boxes and radio buttons are set without notification here and below: their handlers write into
  // the settings, and one that ran halfway through the loading could store the state of buttons
  // not yet loaded.
  cases_.ChargerSansNotification();
  (s.PrioriteVitesse ? LaVitesse : LaQualite)->SetCheckedSansNotification(true);
  (s.FondGris       ? FontGrisSur
   : s.TexteCouleur ? TextCouleurSur
   : s.FondCouleur  ? FontCouleurSur
                    : SansFontSur)
      ->SetCheckedSansNotification(true);
  (s.HoraireSurGrille     ? HoraireDetaille1
   : s.HoraireDansConseil ? HoraireDetaille2
                          : HoraireDetaille3)
      ->SetCheckedSansNotification(true);
  const bool portrait = s.Portrait != 0;
  // Printer and miniature are set directly and not through Orienter, which would turn the margins
  // if the miniature stood the other way. The stored margins already belong to the stored
  // orientation. The printer is set before the margins are loaded because their page side depends
  // on it.
  ZemPrinter().SetOrientation(portrait ? 0 : 1);
  Visualisation1->SetFormat(portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  (s.HeuresEnAbscisse ? RadioButtonHeureAxeHorizontal : RadioButtonJoursAxeHorizontal)
      ->SetCheckedSansNotification(true);
  EditTailleNoms->SetText(CI::TexteMillimetres(s.TailleLegendes));
  Marges->Charger();
  CI::MontrerTexte(*TitreDePage, s.Commentaire.str());
  CI::MontrerTexte(*PieddePage, s.PiedDePage.str());
  // The size lists start at size 1, so size 8 is entry 7. The three lists below follow the same
  // rule.
  TailleStandard->SetItemIndex(s.TailleTexte - 1);
  TailleMinimale->SetItemIndex(s.TailleTexteMin - 1);
  TailleStandardLegende->SetItemIndex(s.TailleNoms - 1);
  TailleMinimaleLegende->SetItemIndex(s.TailleNomsMin - 1);
  // The lists must be filled before an entry is selected, and they are refilled at each loading
  // because the number of places depends on the session.
  FicPrCPl::RemplirHeures(*DebutHeure, false);
  FicPrCPl::RemplirHeures(*FinHeure, true);
  // A place stored for a longer day is brought back to the last entry: with 10 places, a stored 14
  // selects index 9. An empty list gives -1, no selection.
  DebutHeure->SetItemIndex(std::min(s.PremierePlace, DebutHeure->count() - 1));
  FinHeure->SetItemIndex(std::min(s.DernierePlace, FinHeure->count() - 1));
  const int jours = BoxNbRessource->IndiceDe(std::to_string(s.JoursParPage));
  // A number of days that is not in the list falls back on the first entry.
  BoxNbRessource->SetItemIndex(std::max(jours, 0));
  Visualisation1->SetNombreX(1);
  Visualisation1->SetNombreY(1);
  Visualisation1->SetNombreRessources(s.JoursParPage);
  Axe();
  // These working copies keep the last accepted dates, which ChangerDate puts back after a refused
  // entry. A stored date of 0 means none, and its edit is then left as it is. The edits are filled
  // without their event, so loading does not start a date check.
  debut_ = s.DateDebut;
  fin_ = s.DateFin;
  if (debut_ > 0) ZemDateTimePickerDateDebut->SetDateSansEvenement(debut_);
  if (fin_ > 0) ZemDateTimePickerDateFin->SetDateSansEvenement(fin_);
}

// The legends have a width only with the hours across.
void TFicheImprimerConseilsPlannings::Axe() {
  // Reads the setting, so it serves both the loading and a click on the axis buttons.
  const bool heures = ReglagesCPl().HeuresEnAbscisse != 0;
  Visualisation1->SetOrientation(heures ? TVisualisation::Ordonnee : TVisualisation::Abscisse);
  for (QWidget* w : std::initializer_list<QWidget*>{EditTailleNoms, LabelLegendesDe, LabelLignes})
    w->setVisible(heures);
}

void TFicheImprimerConseilsPlannings::Orienter(bool Portrait) {
  // The printer turns first, because the margins ask it which side of the page limits them.
  ZemPrinter().SetOrientation(Portrait ? 0 : 1);
  // The margins turn only when the orientation really changes. Without this test, a second click
  // on Portrait, or closing the printer setup without a change, would turn them again.
  if ((Visualisation1->Format == TVisualisation::Portrait) != Portrait) {
    Visualisation1->SetFormat(Portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
    Marges->Tourner();
  }
  ReglagesCPl().Portrait = Portrait ? 1 : 0;
}

void TFicheImprimerConseilsPlannings::BtnConfigurer1Click() {
  hide();
  TZemPrinterSetup().Execute();
  // The setup dialog may have changed the orientation, so the printer's value is taken over. The
  // button is set silently and Orienter is then called once by hand, which updates the miniature,
  // margins and setting.
  const bool portrait = ZemPrinter().GetOrientation() != 1;
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  Orienter(portrait);
  CI::RemplirPolices(*NomDuFont, ReglagesCPl().Police.str());
  // At least one copy is kept, even if the printer reports 0. The fonts, copies and printer name
  // are all shown again since another printer may have been chosen.
  WinPrUtl::NombreCopies = std::max(1, ZemPrinter().GetCopies());
  CI::MontrerCopies(*ComboBoxNumCopies);
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  show();
}

void TFicheImprimerConseilsPlannings::ZemDateTimePickerDateDebutDateChange(QObject* Sender) {
  ChangerDate(true, Sender);
}

void TFicheImprimerConseilsPlannings::ZemDateTimePickerDateFinDateChange(QObject* Sender) {
  ChangerDate(false, Sender);
}

// A date outside the session is refused and the edit shows its former
// date; dates in the wrong order are exchanged.
void TFicheImprimerConseilsPlannings::ChangerDate(bool Debut, QObject* Sender) {
  // A change made while an entry of the main window is in progress waits
  // for its end.
  if (FicPrCPl::Services.DiffererDate) {
    // The replay may come after the window is destroyed; the guarded pointer is then null and
    // nothing is done.
    QPointer<TFicheImprimerConseilsPlannings> fiche(this);
    const auto rejouer = [fiche, Debut, Sender] {
      if (fiche) fiche->ChangerDate(Debut, Sender);
    };
    // A true result means the change was taken for later, so nothing is checked or stored now. The
    // replay starts this method again from the top and reads the date in the edit at that time.
    if (FicPrCPl::Services.DiffererDate(rejouer, Sender)) return;
  }
  TXebsSkinDateEdit* edition = Debut ? ZemDateTimePickerDateDebut : ZemDateTimePickerDateFin;
  // A reference to the working date being edited, so the code below can restore or replace it
  // without knowing which end it is.
  TDateTime& travail = Debut ? debut_ : fin_;
  const TDateTime d = edition->Date();
  const TDateTime premier = DebutSessionCPl(), dernier = FinSessionCPl();
  // Both ends of the session are allowed. A refused date leaves the working copy untouched, and
  // the edit is reset without its event so that this method is not entered again.
  if (d < premier || d > dernier) {
    VclDialogue::AfficherMessage(
        true, Traduction::Traduire("FicPrCplDateNonCompriseEntreBornesSession"),
        Traduction::Traduire("FicPrCplPlanningConseils"), gmInformation, {mdbOk});
    edition->SetDateSansEvenement(travail);
  } else {
    travail = d;
  }
  UniteTable::SignalerBaseModifiee();
  // With the end at the 10th, a start entered as the 12th stores a period from the 10th to the
  // 12th.
  if (debut_ > fin_) std::swap(debut_, fin_);
  // Only the edited date was checked above; the other may come from settings kept for another
  // session. For a session from the 10th to the 20th, a stored end on the 25th becomes the 20th.
  debut_ = std::max(debut_, premier);
  fin_ = std::min(fin_, dernier);
  ReglagesCPl().DateDebut = debut_;
  ReglagesCPl().DateFin = fin_;
  (Debut ? ZemDateTimePickerDateFin : ZemDateTimePickerDateDebut)
      ->SetDateSansEvenement(Debut ? fin_ : debut_);
}

void TFicheImprimerConseilsPlannings::Lancer(bool Imprimante, int Resultat) {
  // The byte has the opposite sense of the box, as in its binding: ticked gives 0.
  ReglagesCPl().AvecJoursSansConseil = SansConseil->Checked() ? 0 : 1;
  CI::Diriger(Imprimante, false);
  WinPrUtl::GenerationHTML = false;
  // Comes last because it ends the dialog; the output has to be directed and the HTML flag cleared
  // before the opener acts on the result, mrOk for the printer or mrYes for the preview.
  SetModalResult(Resultat);
}

namespace FicPrCPl {

// Adds one entry per place of the session's day, so an index is a place number: 3 places give
// indexes 0 to 2. Fin is passed on to HoraireSession to tell the list of ends from the list of
// starts. Without a table, a session or a duration the list stays empty.
void RemplirHeures(TXebsSkinComboBox& Liste, bool Fin) {
  Liste.Vider();
  const std::uint32_t s = WinSessionConseil::Unite().Handle() ? SessionCPl() : 0;
  const std::int32_t duree = s && WinSessionConseil::ExisteSessionConseil(s)
                                 ? WinSessionConseil::DureeParJourSessionConseil(s)
                                 : 0;
  for (std::int32_t p = 0; p < duree; ++p) {
    std::string t;
    WinPrUt2::HoraireSession(p, Fin, t);
    Liste.AjouterElement(t);
  }
}

// Has to run before the dispatcher is asked for this window, since it supplies the texts, the hook
// and the window's factory.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrCPl);
  // The hook may stay unset: ChangerDate tests it first and then handles the date at once.
  Crochets::Declarer("FicPrCPl::Services", "zem_print_framework", Services,
                     {ZEM_CROCHET(TServices, DiffererDate, "FicMenus")});
  // The window of the councils' planning print, and the drawing it runs.
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerPlanningsConseils,
      {FabriqueFenetre<TFicheImprimerConseilsPlannings>(
           [](TFicheImprimerConseilsPlannings&, std::int32_t) {},
           [](TFicheImprimerConseilsPlannings& f) { return f.ShowModal(); }),
       [] { WinPrCPl::ImprimerPlanningsConseils(); }});
}

}  // namespace FicPrCPl

}  // namespace zem
