/*
 * Builds the print window for the planning of classes without a lesson, over a settings record
 * whose fields hold three entries. The constructor selects entry 1, and the handlers reach the
 * current entry through ChampSpe or the same index, so a change is stored at once. FormShow takes
 * the orientation from the printer, then Charger fills the controls from the entry. Ticking a day
 * updates the record, the Print and Preview buttons and the miniature. Lancer sets the destination
 * and closes the window, and the run registered by Installer prints afterwards.
 */
#include "print/framework/FicPrSpe.h"

#include <QLabel>

#include <algorithm>
#include <string>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/resources/WinClasse.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/FicPParm.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrSpe.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

namespace CI = ControlesImpression;
namespace SP = ParametresPlanningsParticuliers;
using TSp = TypeParametresPlanningsParticuliers;

// The three selection labels are not attached when the radio buttons are created; Charger passes
// their keys to MontrerChoixDonnees.
const Traduction::TTexte TextesFicPrSpe[] = {
    {"FicPrSpeImpressionClassesNayantParCours",
     "Impression du planning des classes n'ayant pas cours"},
    {"FicPrSpeBtnSelection", "Sélection"},
    {"FicPrSpeBtnExtraction", "Extraction"},
    {"FicPrSpeBtnTotalite", "Toutes"},
    {"FicPrSpeTotaux", "Totaux"},
    {"FicPrSpeNomComplet", "Nom complet des parties"},
    {"FicPrSpeToutOcc", "Classes toujours occupées"},
};

// A field of the entry in use.
template <class A>
auto& ChampSpe(A TSp::*c) {
  // The index is read at each call, and the remainder maps 1 to entry 1 and 4 to entry 1 too. If
  // IndiceParametres changed while the window is open, the handlers would write to the new entry
  // while the controls still showed the former one, until Charger ran again.
  return (SP::Parametres.*c)[SP::IndiceParametres % 3];
}

// The reference is valid for the entry in use at the time of the call, so ask again after a change
// of entry instead of keeping it.
std::int32_t& MargeSpe(CI::TEditionMarges::TCote c) {
  switch (c) {
    case CI::TEditionMarges::Haut:
      return ChampSpe(&TSp::MargeHaut);
    case CI::TEditionMarges::Bas:
      return ChampSpe(&TSp::MargeBas);
    case CI::TEditionMarges::Gauche:
      return ChampSpe(&TSp::MargeGauche);
    case CI::TEditionMarges::Droite:
      break;
  }
  return ChampSpe(&TSp::MargeDroite);
}

// Any value other than 1 counts as portrait, in line with the 0 and 1 passed to SetOrientation
// below.
bool PortraitImprimante() { return ZemPrinter().GetOrientation() != 1; }

}  // namespace

TFicheImprimerSpeciaux::TFicheImprimerSpeciaux(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Impression du planning des classes n'ayant pas cours") {
  setObjectName(QStringLiteral("FicheImprimerSpeciaux"));
  // A base holding only its default class has no free class to print.
  if (WinClasse::NombreDeClasses() <= 1) {
    // The controls stay null here and the entry index is left as it was. The opener has to test
    // MessageImpossible before it uses the window.
    MessageImpossible = Traduction::Traduire("FicAffClasseLibreSelectionnezUnePeriode");
    return;
  }
  // Must precede Construire, which ends by loading the controls from the entry and by writing the
  // orientation and font into it.
  SP::IndiceParametres = 1;
  Construire();
  SetCaption(Traduction::Traduire("FicPrSpeImpressionClassesNayantParCours"));
}

TFicheImprimerSpeciaux::~TFicheImprimerSpeciaux() = default;

// Visualisation1 is created first because the margin bounds and Miniature read it. FormShow closes
// the method because it needs the buttons and lists created on the way.
void TFicheImprimerSpeciaux::Construire() {
  QWidget* c = Client();
  SetClientSize(880, 530);
  Visualisation1 = new TVisualisation(c);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(645, 52, 230, 230);
  Visualisation1->SetTypeDessin(TVisualisation::Planning);
  Visualisation1->SetLibellePiedDePage(Traduction::Traduire("WinConstPiedDePage"));

  const CI::TBandeImprimante bande = CI::BandeImprimante(
      c, {"FicPlannImprimante", "FicPlannFormat", "FicPlannNbCopies", "FicPlannBtnConfigurer"});
  LabelImprimante1 = bande.LabelImprimante1;
  LabelFormat1 = bande.LabelFormat1;
  BtnConfigurer = bande.BtnConfigurer;
  ComboBoxNumCopies = bande.ComboBoxNumCopies;
  connect(BtnConfigurer, &QAbstractButton::clicked, this, [this] { BtnConfigurer1Click(); });

  auto* choix = CI::Groupe(c, "GroupBoxChoix", "FicPlannGroupBoxChoix", 5, 52, 630, 45);
  // No text key is given for these three buttons, since their captions arrive with the loading in
  // Charger.
  RadioBtnSelection = CI::Radio(choix, "RadioBtnSelection", nullptr, "", 12, 18, 190);
  RadioBtnExtraction = CI::Radio(choix, "RadioBtnExtraction", nullptr, "", 215, 18, 190);
  RadioBtnTotalite = CI::Radio(choix, "RadioBtnTotalite", nullptr, "", 420, 18, 190);
  // Makes one handler per choice. The value is captured by copy because the parameter v is gone
  // once the factory returns. The choice goes both to the run's global setting and to the entry,
  // which is what Charger reads back.
  const auto choisir = [](std::uint8_t v) {
    return [v](TXeCustomCBRB&) {
      WinPrUtl::ChoixRessourcesImprimees = v;
      ChampSpe(&TSp::ChoixDonnees) = v;
    };
  };
  RadioBtnSelection->OnClick = choisir(WinPrUtl::ChoixSelection);
  RadioBtnExtraction->OnClick = choisir(WinPrUtl::ChoixExtraction);
  RadioBtnTotalite->OnClick = choisir(WinPrUtl::ChoixTout);

  // The days and places printed; every day box lays the miniature out
  // again.
  auto* plage =
      CI::Groupe(c, "GroupBoxPlageImpression", "FicPlannPlageImpression", 5, 100, 630, 70);
  // Callback for a day box, with days counted from 1. It uses Jours and the two buttons, which are
  // assigned later in Construire, so no box may be ticked with notification before the
  // construction ends.
  Jours = CI::CasesJours(plage, 10, 18, [this](int d, bool coche) {
    // This field is indexed by day first and entry second, unlike those reached through ChampSpe:
    // day 3 of entry 1 is Jours[2][1].
    SP::Parametres.Jours[static_cast<std::size_t>(d - 1)][SP::IndiceParametres % 3] = coche ? 1 : 0;
    ActualiserBoutons();
    Miniature();
  });
  CI::Etiquette(plage, "LabelHeureDebut", "WinConstDe", "", 10, 44, 30);
  DebutHeure = CI::Liste(plage, "DebutHeure", 45, 42, 110);
  CI::Etiquette(plage, "LabelHeureFin", "WinConstA", "", 170, 44, 30);
  FinHeure = CI::Liste(plage, "FinHeure", 205, 42, 110);
  // The places are stored as plain list indices, and Charger selects them without a shift.
  CI::LierPlage(*DebutHeure, *FinHeure, [](int debut, int fin) {
    ChampSpe(&TSp::PremierePlace) = debut;
    ChampSpe(&TSp::DernierePlace) = fin;
  });

  auto* contenu = CI::Groupe(c, "GroupBoxContenu", "FicplannContenu", 5, 175, 630, 45);
  // Captures the pointer to the member and not the address of a byte, so the entry is worked out
  // again at each access.
  const auto octet = [](TOctetsSpeciaux TSp::*champ) {
    return [champ]() -> std::uint8_t& { return ChampSpe(champ); };
  };
  ImprimerTotaux = cases_.Case(contenu, "ImprimerTotaux", "FicPrSpeTotaux", "",
                               octet(&TSp::ImprimerTotaux), false, 10, 18, 190);
  ImprimerNomComplet = cases_.Case(contenu, "ImprimerNomComplet", "FicPrSpeNomComplet", "",
                                   octet(&TSp::ImprimerNomComplet), false, 215, 18, 200);
  ImprimerToutOcc = cases_.Case(contenu, "ImprimerToutOcc", "FicPrSpeToutOcc", "",
                                octet(&TSp::ImprimerToutOcc), false, 420, 18, 205);

  auto* enTete =
      CI::Groupe(c, "GroupBoxEnteteEtPiedDePage", "FicPparmEnteteEtPiedDePage", 5, 225, 630, 70);
  CI::Etiquette(enTete, "LabelTitreDePage", "FicPlannTitreDePage", "", 10, 20, 200);
  TitreDePage = CI::EditionTexte(
      enTete, "TitreDePage", 100, []() -> ShortString<255>& { return ChampSpe(&TSp::Commentaire); },
      215, 18, 405);
  CI::Etiquette(enTete, "LabelPiedDePage", "FicPlannPiedDePage", "", 10, 44, 200);
  PieddePage = CI::EditionTexte(
      enTete, "PieddePage", 255, []() -> ShortString<255>& { return ChampSpe(&TSp::PiedDePage); },
      215, 42, 405);

  // The sheet: margins, orientation, row titles, resources a grid.
  auto* marges = CI::Groupe(c, "GroupBoxMarges", "FicPlannMargescm", 5, 300, 630, 48);
  // Each margin with its opposite within two thirds of the miniature's
  // short side in landscape, of its long side in portrait.
  Marges = std::make_unique<CI::TEditionMarges>(
      marges, MargeSpe,
      [this](bool) {
        // The pair's direction is ignored, so both pairs share one bound. With HauteurPage 297 and
        // LargeurPage 210 it is 198 in portrait and 140 in landscape. The orientation comes from
        // the printer, not from the miniature, so the printer has to be turned before the margins
        // are loaded or turned.
        return 2 *
               (PortraitImprimante() ? Visualisation1->HauteurPage : Visualisation1->LargeurPage) /
               3;
      },
      [this](const CI::TMarges&) { Miniature(); });
  const char* libelles[][2] = {{"LabelMargeHaut", "FicPlannHaut"},
                               {"LabelMargeBas", "FicPlannBas"},
                               {"LabelMargeGauche", "FicPlannGauche"},
                               {"LabelMargeDroite", "FicPlannDroite"}};
  // The index is both the row of libelles and the TCote value, so the labels must keep the order
  // of the enumerators. The fields stand 65 to the right of their labels.
  for (int i = 0; i < 4; ++i) {
    CI::Etiquette(marges, libelles[i][0], libelles[i][1], "", 10 + 150 * i, 20, 60);
    Marges->Edition(static_cast<CI::TEditionMarges::TCote>(i))->move(75 + 150 * i, 18);
  }
  auto* orientation = CI::Groupe(c, "GroupBoxOrientation", "FicplannOrientation", 5, 352, 630, 48);
  auto* page = new QWidget(orientation);
  page->setGeometry(10, 18, 250, 22);
  RadioButtonPortrait = CI::Radio(page, "RadioButtonPortrait", "FicPlannPortrait", "", 0, 0, 120);
  RadioButtonPaysage = CI::Radio(page, "RadioButtonPaysage", "FicPlannPaysage", "", 125, 0, 120);
  RadioButtonPortrait->OnClick = [this](TXeCustomCBRB&) { Orienter(true); };
  RadioButtonPaysage->OnClick = [this](TXeCustomCBRB&) { Orienter(false); };
  CI::Etiquette(orientation, "LabelLargeurTitreLignes", "FicplannLargeurDuTitreDesLignes", "", 280,
                20, 280);
  EditTailleNoms = CI::EditionMillimetres(orientation, "EditTailleNoms", 570, 18);
  // Row titles of more than 5 cm come back to 5 mm.
  EditTailleNoms->OnExit = [this](TXebsSkinEdit&) {
    // Runs when the field is left, so a number being typed is not corrected halfway. A value of 50
    // is kept; 51 becomes 5, and the field is rewritten to show what is stored.
    std::int32_t v = CI::ValeurMillimetres(*EditTailleNoms);
    if (v > 50) {
      v = 5;
      EditTailleNoms->SetText(CI::TexteMillimetres(v));
    }
    ChampSpe(&TSp::LargeurTitreLignes) = v;
  };
  auto* disposition = CI::Groupe(c, "GroupBoxDisposition", "FicplannDisposition", 5, 404, 630, 48);
  CI::Etiquette(disposition, "LabelNbrDeRessourcesParBloc", "FicplannNbr_de_ressources_par_bloc",
                "", 10, 20, 280);
  BoxNbRessource = CI::Liste(disposition, "BoxNbRessource", 295, 18, 60);
  // The list holds 1 to 60 at indices 0 to 59, then 70, 80, 90 and 100 at indices 60 to 63. Past
  // 60 an index no longer gives the number, which is why the handler reads the text and Charger
  // searches for it.
  for (int n = 1; n <= 60; ++n) BoxNbRessource->AjouterElement(std::to_string(n));
  for (int n = 70; n <= 100; n += 10) BoxNbRessource->AjouterElement(std::to_string(n));
  BoxNbRessource->OnChange = [this](TXebsSkinComboBox& b) {
    // std::stoi throws on a text that is not a number, so items added to this list must stay
    // numeric.
    ChampSpe(&TSp::RessourcesParGrille) = std::stoi(b.Text());
    Miniature();
  };

  auto* police = CI::Groupe(c, "GroupBoxNomPolice", "FicPlannCaracteres", 5, 456, 310, 48);
  NomDuFont = CI::Liste(police, "NomDuFont", 10, 18, 290);
  // The font name is limited to 255 characters, as in the other window.
  NomDuFont->OnChange = [](TXebsSkinComboBox& b) {
    ChampSpe(&TSp::Police).Assigner(b.Element(b.ItemIndex()).substr(0, 255));
  };
  // The print does not use the names' size: its group stays hidden.
  GroupBoxTaillePoliceRessource =
      CI::Groupe(c, "GroupBoxTaillePoliceRessource", "FicPlannTailleRessource", 320, 456, 315, 48);
  CI::Etiquette(GroupBoxTaillePoliceRessource, "LabelStandardRessource", "FicPlannTaillePossible",
                "", 10, 20, 100);
  TailleDuNom = CI::Liste(GroupBoxTaillePoliceRessource, "TailleDuNom", 115, 18, 60);
  for (int n = 1; n <= 20; ++n) TailleDuNom->AjouterElement(std::to_string(n));
  // Sizes run from 1 to 20, so index 9 stands for size 10.
  TailleDuNom->OnChange = [](TXebsSkinComboBox& b) {
    ChampSpe(&TSp::TailleNoms) = b.ItemIndex() + 1;
  };
  // Hidden rather than left out, because Charger still searches and selects in TailleDuNom.
  GroupBoxTaillePoliceRessource->hide();

  auto* boutons = new QWidget(c);
  boutons->setObjectName(QStringLiteral("PanelBoutons"));
  boutons->setGeometry(520, 500, 355, 26);
  BtnAnnuler = CI::Bouton(boutons, "BtnAnnuler", "FicPlannCancelBtn", "", mrCancel);
  BtnPrevoir = CI::Bouton(boutons, "BtnPrevoir", "FicPlannBtnPrevoir", "", mrYes);
  BtnImprimer = CI::Bouton(boutons, "BtnImprimer", "FicPlannImprimer", "", mrOk);
  BtnPrevoir->move(115, 0);
  BtnImprimer->move(230, 0);
  // Cancel closes directly; the two others pass through Lancer so that the destination is set
  // first.
  connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(BtnPrevoir, &QAbstractButton::clicked, this, [this] { Lancer(false, mrYes); });
  connect(BtnImprimer, &QAbstractButton::clicked, this, [this] { Lancer(true, mrOk); });
  CI::Traduire(this);
  FormShow();
}

// The printer and its paper, the sheet turned as the printer's, then
// every control from the entry, the printer's fonts and the copies.
void TFicheImprimerSpeciaux::FormShow() {
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  // The printer decides the orientation here and the stored one is replaced. This has to come
  // before Charger, which sends the entry's orientation back to the printer; in the reverse order
  // the stored value would win.
  ChampSpe(&TSp::Portrait) = PortraitImprimante() ? 1 : 0;
  Charger();
  // The font name returned is stored back, so opening the window may change the entry's font.
  ChampSpe(&TSp::Police).Assigner(CI::RemplirPolices(*NomDuFont, ChampSpe(&TSp::Police).str()));
  CI::MontrerCopies(*ComboBoxNumCopies);
}

// Fills the controls from one entry, whose index is worked out once for the whole load. The radio
// buttons for the orientation are set without notification, so Orienter does not run and the
// margins are not turned.
void TFicheImprimerSpeciaux::Charger() {
  const std::size_t e = SP::IndiceParametres % 3;
  TSp& s = SP::Parametres;
  CI::MontrerChoixDonnees({RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite},
                          {"FicPrSpeBtnSelection", "FicPrSpeBtnExtraction", "FicPrSpeBtnTotalite"},
                          s.ChoixDonnees[e]);
  const bool portrait = s.Portrait[e] != 0;
  // The printer's orientation is set before Marges->Charger, as the margin bound is computed from
  // it.
  ZemPrinter().SetOrientation(portrait ? 0 : 1);
  Visualisation1->SetFormat(portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  EditTailleNoms->SetText(CI::TexteMillimetres(s.LargeurTitreLignes[e]));
  Marges->Charger();
  CI::MontrerTexte(*TitreDePage, s.Commentaire[e].str());
  CI::MontrerTexte(*PieddePage, s.PiedDePage[e].str());
  const int taille = TailleDuNom->IndiceDe(std::to_string(s.TailleNoms[e]));
  // A size missing from the list, such as 25, shows index 9, which is size 10.
  TailleDuNom->SetItemIndex(taille >= 0 ? taille : 9);
  FicPParm::RemplirHoraires(*DebutHeure, true);
  FicPParm::RemplirHoraires(*FinHeure, false);
  DebutHeure->SetItemIndex(s.PremierePlace[e]);
  FinHeure->SetItemIndex(s.DernierePlace[e]);
  const int ressources = BoxNbRessource->IndiceDe(std::to_string(s.RessourcesParGrille[e]));
  // A number missing from the list, such as 65, shows index 12, which is 13 resources.
  BoxNbRessource->SetItemIndex(ressources >= 0 ? ressources : 12);
  cases_.ChargerSansNotification();
  // Returns a reference into the record for day d, using the same day-first indexing as the
  // callback in Construire.
  CI::MontrerJours(Jours, [&s, e](int d) -> std::uint8_t& {
    return s.Jours[static_cast<std::size_t>(d - 1)][e];
  });
  // Has to follow MontrerJours, since it counts the ticked boxes; Miniature counts them as well.
  ActualiserBoutons();
  Miniature();
}

// The miniature: the places across, a grid a checked day along the
// sheet's long side.
void TFicheImprimerSpeciaux::Miniature() {
  Visualisation1->SetOrientation(TVisualisation::Ordonnee);
  // With three days ticked, portrait gives 1 grid across and 3 down, and landscape gives 3 across
  // and 1 down. With none ticked, 0 is passed for the long side.
  const int jours = CI::NombreJoursCoches(Jours);
  // Reads the format and does not set it, so callers must bring the miniature to the right format
  // first.
  const bool portrait = Visualisation1->Format == TVisualisation::Portrait;
  Visualisation1->SetNombreX(portrait ? 1 : jours);
  Visualisation1->SetNombreY(portrait ? jours : 1);
  Visualisation1->SetNombreRessources(ChampSpe(&TSp::RessourcesParGrille));
  const CI::TMarges& m = Marges->Montrees();
  Visualisation1->SetMargeHaut(m.Haut);
  Visualisation1->SetMargeBas(m.Bas);
  Visualisation1->SetMargeGauche(m.Gauche);
  Visualisation1->SetMargeDroite(m.Droite);
}

// Printing and previewing need at least one ticked day, while Cancel is left available. Called
// after each tick and at the end of the loading.
void TFicheImprimerSpeciaux::ActualiserBoutons() {
  const bool jour = CI::NombreJoursCoches(Jours) > 0;
  BtnImprimer->setEnabled(jour);
  BtnPrevoir->setEnabled(jour);
}

// The printer is turned first because the margin bound reads its orientation, and Tourner below
// may need that bound for the new position.
void TFicheImprimerSpeciaux::Orienter(bool Portrait) {
  ZemPrinter().SetOrientation(Portrait ? 0 : 1);
  ChampSpe(&TSp::Portrait) = Portrait ? 1 : 0;
  // The miniature's format tells whether the sheet really turns. Without this test, a repeated
  // call for the same orientation would turn the margins again.
  if ((Visualisation1->Format == TVisualisation::Portrait) != Portrait) {
    Visualisation1->SetFormat(Portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
    Marges->Tourner();
  }
  Miniature();
}

void TFicheImprimerSpeciaux::BtnConfigurer1Click() {
  TZemPrinterSetup().Execute();
  const bool portrait = PortraitImprimante();
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  Orienter(portrait);
  ChampSpe(&TSp::Police).Assigner(CI::RemplirPolices(*NomDuFont, ChampSpe(&TSp::Police).str()));
  // At least one copy is kept: a reported 0 becomes 1. The count is stored before the box is
  // refreshed.
  WinPrUtl::NombreCopies = std::max(1, ZemPrinter().GetCopies());
  CI::MontrerCopies(*ComboBoxNumCopies);
  CI::MontrerImprimante(*LabelImprimante1, LabelFormat1);
  show();
}

void TFicheImprimerSpeciaux::Lancer(bool Imprimante, int Resultat) {
  // The second argument is false here, where the timetable window passes true for a preview on the
  // whole page. The call comes before the modal result, which closes the window and lets the run
  // start.
  CI::Diriger(Imprimante, false);
  SetModalResult(Resultat);
}

namespace FicPrSpe {

// Registers the window under the address of the run function, with its display and the message
// shown in its place when it cannot open.
void Installer() {
  // The window's run prints the week and choices the free-classes display
  // shows when the window closes.
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerClassesSansCours,
      {FabriqueFenetre<TFicheImprimerSpeciaux>([](TFicheImprimerSpeciaux&, std::int32_t) {},
                                    [](TFicheImprimerSpeciaux& f) { return f.ShowModal(); },
                                    [](const TFicheImprimerSpeciaux& f) { return f.MessageImpossible; }),
       [] {
         // Looks up the current display at the moment of the run; without one, nothing is printed.
         if (const auto a = ImpressionsClassesLibres::AffichageCourant()) WinPrSpe::ImprimerClassesSansCours(*a);
       }});
}


// Registers the texts along with the window. Building the window also needs the message text that
// FicPrSp1.cpp registers.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrSpe);
  Installer();
}

}  // namespace FicPrSpe

}  // namespace zem
