/*
 * Shows a modal dialog that edits the automatic export settings of the current base and the export
 * folder of each establishment. The constructor builds the controls, loads them without
 * notification and only then connects the handlers. From there each box or radio that affects
 * validity leads to RegleValidation, which switches the validate button on or off. BtnValiderClick
 * gathers pairs of establishment rank and folder, tests them and writes them. Establishments are
 * reached by moving a shared current position, so each read or write is made under a
 * TGardePosition. Editer runs the dialog from the menu command that Initialiser registers.
 */
#include "exchange/text/FicExportationAutoTamrel.h"

#include <QLabel>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/text/FicExportation.h"
#include "framework/ApplicationCorvane.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

using Traduction::Traduire;

// The entry holding %s goes through TraduireFormat with the refused folder, so a new wording must
// keep exactly one string placeholder; the other entries are shown as they stand.
const Traduction::TTexte TextesFicExportationAutoTamrel[] = {
    {"FicExportationAutoTamrelCaption", "Exportation automatisé vers TAMREL"},
    {"WinConstValider", "Valider"},
    {"WinConstFermer", "Fermer"},
    {"WinConstParcourir", "Parcourir..."},
    {"FicExportationAutoTamrelExplication",
     "La base peut s'exporter d'elle-même vers TAMREL, sans que vous ayez à le demander."},
    {"FicExportationAutoTamrelActiver", "Activer l'export automatisé"},
    {"FicExportationAutoTamrelLabelModif", "Exporter après une modification :"},
    {"FicExportationAutoTamrelZEM", "de l'emploi du temps"},
    {"FicExportationAutoTamrelAbsences", "des absences des professeurs"},
    {"FicExportationAutoTamrelFermeture", "à chaque fermeture de la base"},
    {"FicExportationAutoTamrelSave", "à chaque enregistrement de la base"},
    {"FicExportationAutoTamrelLabelCheminGeneral", "Dossier d'export :"},
    {"FicExportationAutoTamrelRadio1Jeu", "Un seul jeu de fichiers pour les deux établissements"},
    {"FicExportationAutoTamrelRadio1JeuParEtab", "Un jeu de fichiers par établissement"},
    {"FicExportationAutoTamrelChoisirRep", "Choisir le dossier d'export"},
    {"FicExportationAutoTamrelRepInexistant", "Le dossier %s n'existe pas."},
    {"FicExportationAutoTamrelTitreRepInexistant", "Dossier inexistant"},
};

// The overload taking an error code is used so that a path that cannot be examined gives false
// instead of an exception. A path that names a plain file gives false too.
bool DossierExistant(const std::string& d) {
  std::error_code e;
  return std::filesystem::is_directory(FIO::VersChemin(d), e);
}

// Ranks start at 0. The guard is built before the move and outlives the read, because
// AllerALEtablissementDeRang changes which establishment is the current one. A rank that cannot be
// reached gives an empty text.
std::string LibelleRang(std::int32_t rang) {
  TGardePosition position(WinEtablissement::Unite());
  return WinEtablissement::AllerALEtablissementDeRang(rang) ? WinEtablissement::LibelleCompletEtablissementCourant()
                                                            : std::string();
}
// The folder is returned as a string of its own, built before the guard ends. An empty result
// means either no folder or no such rank, and the constructor treats both alike by leaving the
// establishment's box unticked.
std::string DossierRang(std::int32_t rang) {
  TGardePosition position(WinEtablissement::Unite());
  return WinEtablissement::AllerALEtablissementDeRang(rang) ? WinEtablissement::Unite().Tampon()->CheminExportTamrel.str()
                                                            : std::string();
}

}  // namespace

// Both panels are built whatever the number of establishments, because the handlers touch the
// controls of both without testing which one is shown. The member pointers have no initial value
// in the class, so each must be set before the first call to CheckBoxActiverClick.
TFicheExportationAutoTamrel::TFicheExportationAutoTamrel(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheExportationAutoTamrel"));
  SetCaption(Traduire("FicExportationAutoTamrelCaption"));
  QWidget* c = Client();
  // Read once and kept for the life of the dialog. It must be known before the layout, the loading
  // of the folders and the first RegleValidation, which all depend on it.
  deux_ = WinEtablissement::EstMultiEtablissement();
  // A null key leaves the label blank; the two establishment labels use this and receive their
  // names further down.
  auto etiquette = [](QWidget* p, const char* nom, const char* cle, int x, int y, int l) {
    auto* e = new QLabel(p);
    e->setObjectName(VersQString(nom));
    if (cle) e->setText(VersQString(Traduire(cle)));
    e->setGeometry(x, y, l, 20);
    return e;
  };
  auto coche = [](QWidget* p, const char* nom, const char* cle, int x, int y, int l) {
    auto* b = new TXeSkinCheckBox(p);
    b->setObjectName(VersQString(nom));
    if (cle) b->SetCaption(Traduire(cle));
    b->setGeometry(x, y, l, 20);
    return b;
  };
  // The group is 0 for the two moments and 1 for the choice between one set and one per
  // establishment. When storing, only RadioSave and Radio1Jeu are read, so within each pair one
  // radio must be ticked exactly when the other is not.
  auto radio = [](QWidget* p, const char* nom, const char* cle, int x, int y, int l, int groupe) {
    auto* b = new TXeSkinRadioButton(p);
    b->setObjectName(VersQString(nom));
    b->SetCaption(Traduire(cle));
    b->setGeometry(x, y, l, 20);
    b->Tag = groupe;
    return b;
  };
  auto bouton = [](QWidget* p, const char* nom, const char* cle, int x, int y) {
    auto* b = new TXebsSkinButton(p);
    b->setObjectName(VersQString(nom));
    b->SetCaption(Traduire(cle));
    b->setGeometry(x, y, 90, 25);
    return b;
  };
  auto edition = [](QWidget* p, const char* nom, int x, int y) {
    auto* e = new TXebsSkinEdit(p);
    e->setObjectName(VersQString(nom));
    e->setGeometry(x, y, 300, 22);
    return e;
  };
  LabelExplication = etiquette(c, "LabelExplication", "FicExportationAutoTamrelExplication", 10, 8, 440);
  LabelExplication->setWordWrap(true);
  LabelExplication->setFixedHeight(34);
  CheckBoxActiver = coche(c, "CheckBoxActiver", "FicExportationAutoTamrelActiver", 10, 46, 400);
  LabelModification = etiquette(c, "LabelModification", "FicExportationAutoTamrelLabelModif", 10, 72, 400);
  CheckBoxZEM = coche(c, "CheckBoxZEM", "FicExportationAutoTamrelZEM", 30, 94, 400);
  CheckBoxAbsences = coche(c, "CheckBoxAbsences", "FicExportationAutoTamrelAbsences", 30, 116, 400);
  RadioFermeture = radio(c, "RadioFermeture", "FicExportationAutoTamrelFermeture", 10, 142, 400, 0);
  RadioSave = radio(c, "RadioSave", "FicExportationAutoTamrelSave", 10, 164, 400, 0);

  PanelOneEtab = new TXeSkinPanel(c);
  PanelOneEtab->setObjectName(QStringLiteral("PanelOneEtab"));
  PanelOneEtab->setGeometry(0, 0, 460, 60);
  LabelCheminPrincipal = etiquette(PanelOneEtab, "LabelCheminPrincipal", "FicExportationAutoTamrelLabelCheminGeneral", 10, 4, 400);
  EditChemin1Etab = edition(PanelOneEtab, "EditChemin1Etab", 10, 28);
  ParcourirOne = bouton(PanelOneEtab, "ParcourirOne", "WinConstParcourir", 320, 26);

  PanelTwoEtab = new TXeSkinPanel(c);
  PanelTwoEtab->setObjectName(QStringLiteral("PanelTwoEtab"));
  PanelTwoEtab->setGeometry(0, 0, 460, 230);
  LabelChemin = etiquette(PanelTwoEtab, "LabelChemin", "FicExportationAutoTamrelLabelCheminGeneral", 10, 4, 400);
  Radio1Jeu = radio(PanelTwoEtab, "Radio1Jeu", "FicExportationAutoTamrelRadio1Jeu", 10, 26, 430, 1);
  Edit1SeulJeu = edition(PanelTwoEtab, "Edit1SeulJeu", 30, 50);
  Parcourir1SeulJeu = bouton(PanelTwoEtab, "Parcourir1SeulJeu", "WinConstParcourir", 340, 48);
  Radio1JeuParEtab = radio(PanelTwoEtab, "Radio1JeuParEtab", "FicExportationAutoTamrelRadio1JeuParEtab", 10, 80, 430, 1);
  LabelEtabPrincipal = etiquette(PanelTwoEtab, "LabelEtabPrincipal", nullptr, 30, 104, 400);
  CheckBoxPrincipal = coche(PanelTwoEtab, "CheckBoxPrincipal", nullptr, 30, 128, 20);
  EditCheminPrincipal = edition(PanelTwoEtab, "EditCheminPrincipal", 54, 127);
  BtnParcourirPrincipal = bouton(PanelTwoEtab, "BtnParcourirPrincipal", "WinConstParcourir", 360, 125);
  LabelEtabSecondaire = etiquette(PanelTwoEtab, "LabelEtabSecondaire", nullptr, 30, 158, 400);
  CheckBoxSecondaire = coche(PanelTwoEtab, "CheckBoxSecondaire", nullptr, 30, 182, 20);
  EditCheminSecondaire = edition(PanelTwoEtab, "EditCheminSecondaire", 54, 181);
  BtnParcourirSecondaire = bouton(PanelTwoEtab, "BtnParcourirSecondaire", "WinConstParcourir", 360, 179);

  BtnValider = bouton(c, "BtnValider", "WinConstValider", 260, 0);
  BtnFermer = bouton(c, "BtnFermer", "WinConstFermer", 360, 0);
  // This button has no click handler, so leaving through it stores nothing. BtnValider is given no
  // result here because BtnValiderClick has to choose between mrOk and mrNone.
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;

  // Layout: the panel in use 10 pixels below the moments, the buttons 5
  // below it, the client area 5 below them.
  QWidget* panneau = deux_ ? PanelTwoEtab : PanelOneEtab;
  (deux_ ? PanelOneEtab : PanelTwoEtab)->hide();
  // QRect::bottom is the last row inside the rectangle, hence the + 1. RadioSave ends at 164 + 20
  // = 184, so the panel starts at 194; with the 230 pixel panel the buttons stand at 429 and the
  // client area is 459 high, with the 60 pixel one at 259 and 289.
  panneau->move(0, RadioSave->geometry().bottom() + 1 + 10);
  const int yb = panneau->geometry().bottom() + 1 + 5;
  BtnValider->move(BtnValider->x(), yb);
  BtnFermer->move(BtnFermer->x(), yb);
  SetClientSize(460, yb + 25 + 5);

  // The folder of rank 0 fills two edits because a single set is also stored under rank 0.
  // Whichever radio the user picks, the starting point is the folder now in the base.
  if (deux_) {
    LabelEtabPrincipal->setText(VersQString(LibelleRang(0)));
    LabelEtabSecondaire->setText(VersQString(LibelleRang(1)));
    EditCheminPrincipal->SetText(DossierRang(0));
    Edit1SeulJeu->SetText(DossierRang(0));
    EditCheminSecondaire->SetText(DossierRang(1));
  } else {
    EditChemin1Etab->SetText(DossierRang(0));
  }

  // ExportAutoChangements is a mask: 1 for the timetable, 2 for the absences, so 3 ticks both
  // boxes. BtnValiderClick rebuilds it with the same bits, and the two places must stay in step.
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  CheckBoxZEM->SetCheckedSansNotification((b.ExportAutoChangements & 1) != 0);
  CheckBoxAbsences->SetCheckedSansNotification((b.ExportAutoChangements & 2) != 0);
  RadioSave->SetCheckedSansNotification(b.ExportAutoAEnregistrement != 0);
  RadioFermeture->SetCheckedSansNotification(b.ExportAutoAEnregistrement == 0);
  CheckBoxActiver->SetCheckedSansNotification(b.ExportAutoActif != 0);
  if (deux_) {
    Radio1Jeu->SetCheckedSansNotification(b.ExportAutoUnSeulJeu != 0);
    Radio1JeuParEtab->SetCheckedSansNotification(b.ExportAutoUnSeulJeu == 0);
    // These two boxes have no setting of their own: they are ticked when a folder is stored.
    // Unticking one and validating stores an empty folder, which brings the box back unticked at
    // the next opening.
    CheckBoxPrincipal->SetCheckedSansNotification(!EditCheminPrincipal->Text().empty());
    CheckBoxSecondaire->SetCheckedSansNotification(!EditCheminSecondaire->Text().empty());
  }
  // The setters above notify nobody, so the enabled states and the validate button are brought
  // into line here by one direct call.
  CheckBoxActiverClick();

  CheckBoxActiver->OnClick = [this](TXeCustomCBRB&) { CheckBoxActiverClick(); };
  CheckBoxZEM->OnClick = [this](TXeCustomCBRB&) { CheckBoxZEMClick(); };
  // The absences box shares the handler of the timetable box, since both matter only to
  // RegleValidation.
  CheckBoxAbsences->OnClick = [this](TXeCustomCBRB&) { CheckBoxZEMClick(); };
  Radio1Jeu->OnClick = [this](TXeCustomCBRB&) { Radio1JeuClick(); };
  Radio1JeuParEtab->OnClick = [this](TXeCustomCBRB&) { Radio1JeuClick(); };
  CheckBoxPrincipal->OnClick = [this](TXeCustomCBRB&) { CheckBoxPrincipalClick(); };
  CheckBoxSecondaire->OnClick = [this](TXeCustomCBRB&) { CheckBoxSecondaireClick(); };
  connect(ParcourirOne, &QPushButton::clicked, this, [this] { ParcourirOneClick(EditChemin1Etab); });
  connect(Parcourir1SeulJeu, &QPushButton::clicked, this, [this] { ParcourirOneClick(Edit1SeulJeu); });
  connect(BtnParcourirPrincipal, &QPushButton::clicked, this, [this] { ParcourirOneClick(EditCheminPrincipal); });
  connect(BtnParcourirSecondaire, &QPushButton::clicked, this, [this] { ParcourirOneClick(EditCheminSecondaire); });
  connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
}

void TFicheExportationAutoTamrel::CheckBoxActiverClick() {
  const bool actif = CheckBoxActiver->Checked();
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxZEM, CheckBoxAbsences, LabelModification, RadioFermeture,
                                                    RadioSave, PanelOneEtab, PanelTwoEtab})
    w->setEnabled(actif);
  // Needed even when the export is off or the base has one establishment, because it is the way to
  // RegleValidation. Enabling a child of a disabled panel does not make it usable in Qt, so the
  // panels switched off above stay off as a whole.
  Radio1JeuClick();
}

void TFicheExportationAutoTamrel::Radio1JeuClick() {
  const bool un = Radio1Jeu->Checked();
  Edit1SeulJeu->setEnabled(un);
  Parcourir1SeulJeu->setEnabled(un);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelEtabPrincipal, CheckBoxPrincipal, EditCheminPrincipal,
                                                    BtnParcourirPrincipal, LabelEtabSecondaire, CheckBoxSecondaire,
                                                    EditCheminSecondaire, BtnParcourirSecondaire})
    w->setEnabled(!un);
  // This second pass must follow the loop, which has just enabled both rows whole. With only the
  // first establishment ticked, both boxes stay usable but the second folder and its browse button
  // go grey.
  if (!un) {
    EditCheminPrincipal->setEnabled(CheckBoxPrincipal->Checked());
    BtnParcourirPrincipal->setEnabled(CheckBoxPrincipal->Checked());
    EditCheminSecondaire->setEnabled(CheckBoxSecondaire->Checked());
    BtnParcourirSecondaire->setEnabled(CheckBoxSecondaire->Checked());
  }
  RegleValidation();
}

void TFicheExportationAutoTamrel::CheckBoxZEMClick() { RegleValidation(); }

// Changes only its own row, and relies on one set per establishment being chosen, the mode in
// which Radio1JeuClick leaves this box enabled.
void TFicheExportationAutoTamrel::CheckBoxPrincipalClick() {
  EditCheminPrincipal->setEnabled(CheckBoxPrincipal->Checked());
  BtnParcourirPrincipal->setEnabled(CheckBoxPrincipal->Checked());
  RegleValidation();
}

void TFicheExportationAutoTamrel::CheckBoxSecondaireClick() {
  EditCheminSecondaire->setEnabled(CheckBoxSecondaire->Checked());
  BtnParcourirSecondaire->setEnabled(CheckBoxSecondaire->Checked());
  RegleValidation();
}

// With the export off anything may be validated, so that it can be turned off from any state. With
// it on, at least one kind of change is needed and, for two establishments, either the single set
// or at least one ticked box. Folder texts play no part here; they are tested on validating.
void TFicheExportationAutoTamrel::RegleValidation() {
  BtnValider->setEnabled(!CheckBoxActiver->Checked() ||
                         ((CheckBoxZEM->Checked() || CheckBoxAbsences->Checked()) &&
                          (!deux_ || Radio1Jeu->Checked() || CheckBoxPrincipal->Checked() ||
                           CheckBoxSecondaire->Checked())));
}

// One handler serves the four browse buttons, each passing its own edit. A cancelled folder dialog
// leaves the text alone, and a chosen folder stays in the edit until the user validates.
void TFicheExportationAutoTamrel::ParcourirOneClick(TXebsSkinEdit* edition) {
  if (const auto d = FicExportation::ChoisirRepertoire(edition->Text(), Traduire("FicExportationAutoTamrelChoisirRep"),
                                                       Traduire("WinConstValider")))
    edition->SetText(*d);
  RegleValidation();
}

void TFicheExportationAutoTamrel::BtnValiderClick() {
  const bool actif = CheckBoxActiver->Checked();
  // The folders to store by rank, tested before anything is stored: an
  // empty one passes when the export is off or for an establishment left
  // out of one set per establishment.
  std::vector<std::pair<std::int32_t, std::string>> dossiers;
  // A single set gives one pair, for rank 0, so the folder stored for rank 1 is left as it was.
  // One set per establishment gives two pairs, and an unticked box sends an empty text that erases
  // the folder stored for that rank.
  if (!deux_) {
    dossiers.emplace_back(0, EditChemin1Etab->Text());
  } else if (Radio1Jeu->Checked()) {
    dossiers.emplace_back(0, Edit1SeulJeu->Text());
  } else {
    dossiers.emplace_back(0, CheckBoxPrincipal->Checked() ? EditCheminPrincipal->Text() : std::string());
    dossiers.emplace_back(1, CheckBoxSecondaire->Checked() ? EditCheminSecondaire->Text() : std::string());
  }
  const bool parEtablissement = deux_ && !Radio1Jeu->Checked();
  for (const auto& [rang, dossier] : dossiers) {
    // A folder that is filled in must exist even when the export is off. An empty one with the
    // export on and a single set is refused, and the message then shows an empty name.
    if ((dossier.empty() && (!actif || parEtablissement)) || (!dossier.empty() && DossierExistant(dossier))) continue;
    VclDialogue::AfficherMessage(true, Traduction::TraduireFormat("FicExportationAutoTamrelRepInexistant", dossier),
                                 Traduire("FicExportationAutoTamrelTitreRepInexistant"), gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    // The first refused folder ends the attempt: mrNone keeps the dialog open with the entries as
    // typed.
    SetModalResult(mrNone);
    return;
  }
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.ExportAutoActif = actif ? 1 : 0;
  b.ExportAutoChangements = static_cast<std::uint8_t>((CheckBoxZEM->Checked() ? 1 : 0) | (CheckBoxAbsences->Checked() ? 2 : 0));
  b.ExportAutoAEnregistrement = RadioSave->Checked() ? 1 : 0;
  // With one establishment the radio was never loaded from the base, so the stored choice is left
  // alone rather than overwritten with a meaningless value.
  if (deux_) b.ExportAutoUnSeulJeu = Radio1Jeu->Checked() ? 1 : 0;
  UniteTable::SignalerBaseModifiee();
  {
    // The rank test comes first in the condition because the buffer read after it belongs to
    // whichever establishment is current. Comparing before writing leaves an unchanged folder
    // alone.
    TGardePosition position(WinEtablissement::Unite());
    for (const auto& [rang, dossier] : dossiers)
      if (WinEtablissement::AllerALEtablissementDeRang(rang) &&
          WinEtablissement::Unite().Tampon()->CheminExportTamrel.vue() != dossier)
        WinEtablissement::ModifierCheminExportTamrelCourant(dossier);
  }
  SetModalResult(mrOk);
}

namespace FicExportationAutoTamrel {

// The application, when there is one, creates the form through the reference; otherwise it is
// built directly without an owner. Either way the unique_ptr owns it and frees it once ShowModal
// returns.
void Editer() {
  TFicheExportationAutoTamrel* fiche = nullptr;
  if (TApplicationCorvane::Existe())
    TApplicationZem::Instance()->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TFicheExportationAutoTamrel;
  std::unique_ptr<TFicheExportationAutoTamrel> garde(fiche);
  fiche->ShowModal();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicExportationAutoTamrel);
  WinCommandesMenus::DefinirOperation("TFicheExportationAutoTamrel.Editer", [](std::int32_t) { Editer(); });
}

}  // namespace FicExportationAutoTamrel
}  // namespace zem
