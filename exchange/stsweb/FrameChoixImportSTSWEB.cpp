/*
 * Asks which kinds of data to import and turns the answer into record tables the run must leave
 * out. DemanderChoixImport, hooked into ImportExport::Services by Initialiser, runs a dialog
 * around the frame, reads its boxes as a bit mask through Choix and adds the tables of the missing
 * bits to the run's exclusions. Inside the frame the click handlers keep dependent boxes
 * consistent: services need classes or groups, and keeping the services' teachers also needs the
 * teachers. The boxes must exist before XeSkinFrameCreate sets their states and attaches those
 * handlers.
 */
#include "exchange/stsweb/FrameChoixImportSTSWEB.h"

#include <QLabel>

#include <algorithm>

#include "exchange/stsweb/ImportExport.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesFrameChoixImportSTSWEB[] = {
    {"ImportExportChoixDonneesSTSWEB", "Choix des données à importer"},
    {"FrameChoixImportSTSWEBExplication",
     "Cochez les données issues de SCONET que vous souhaitez importer dans ZEM."},
    {"FrameChoixImportSTSWEBMEF", "MEF"},
    {"FrameChoixImportSTSWEBEnseignants", "Enseignants"},
    {"FrameChoixImportSTSWEBClasses", "Classes"},
    {"FrameChoixImportSTSWEBGroupes", "Groupes"},
    {"FrameChoixImportSTSWEBServices", "Services"},
    {"FrameChoixImportSTSWEBAvecEnseignants", "Conserver les enseignants présents dans SCONET"},
};

// What each kind of data brings: the record tables read for it.
struct TTablesDuChoix {
  // The flag tested against the mask that Choix returns.
  std::uint32_t Bit;
  // Table class names, put as they are into the run's exclusion list, so they must be spelled as
  // the run knows them.
  std::vector<std::string> Tables;
};

// Built once, at the first call. The teachers attached to services have their own bit, so services
// can be imported without them.
const std::vector<TTablesDuChoix>& TablesDesChoix() {
  using F = TFrameChoixImportSTSWEB;
  static const std::vector<TTablesDuChoix> tables = {
      {F::ChoixMEF,
       {"TTableImportExportMEF", "TTableImportExportProgramme",
        "TTableImportExportMEFAppartenance"}},
      {F::ChoixEnseignants,
       {"TTableImportExportIndividu", "TTableImportExportProfesseurPrincipal"}},
      {F::ChoixClasses, {"TTableImportExportDivision"}},
      {F::ChoixGroupes, {"TTableImportExportGroupe"}},
      {F::ChoixServices, {"TTableImportExportService"}},
      {F::ChoixEnseignantsDesServices, {"TTableImportExportEnseignant"}},
  };
  return tables;
}

// The box belongs to its parent, which deletes it; the place is relative to that parent. The
// caption is translated here, so the texts must be registered by then.
TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const QRect& place) {
  auto* c = new TXeSkinCheckBox(parent);
  c->setObjectName(QLatin1String(nom));
  c->SetCaption(Traduire(cle));
  c->setGeometry(place);
  return c;
}

}  // namespace

// Only stores the callback: the boxes it works on do not exist until ChargerRessource has run.
TFrameChoixImportSTSWEB::TFrameChoixImportSTSWEB(QWidget* parent) : TXeSkinFrame(parent) {
  OnCreate = [this](TXeSkinFrame&) { XeSkinFrameCreate(); };
}

bool TFrameChoixImportSTSWEB::ChargerRessource() {
  resize(370, 190);
  auto* explication =
      new QLabel(VersQString(Traduire("FrameChoixImportSTSWEBExplication")), Contenu());
  explication->setObjectName(QStringLiteral("LabelExplication"));
  explication->setWordWrap(true);
  explication->setGeometry(8, 4, 354, 32);
  LabelExplication = explication;
  CheckMEF = Case(Contenu(), "CheckMEF", "FrameChoixImportSTSWEBMEF", QRect(16, 40, 200, 18));
  CheckEnseignant = Case(Contenu(), "CheckEnseignant", "FrameChoixImportSTSWEBEnseignants",
                         QRect(16, 62, 200, 18));
  CheckClasse =
      Case(Contenu(), "CheckClasse", "FrameChoixImportSTSWEBClasses", QRect(16, 84, 200, 18));
  CheckGroupes =
      Case(Contenu(), "CheckGroupes", "FrameChoixImportSTSWEBGroupes", QRect(16, 106, 200, 18));
  // Shares the top position 106 with the groups box, which XeSkinFrameCreate hides.
  CheckServices = new TXeSkinCheckBoxGroupBox(Contenu());
  CheckServices->setObjectName(QStringLiteral("CheckServices"));
  CheckServices->SetCaption(Traduire("FrameChoixImportSTSWEBServices"));
  CheckServices->setGeometry(10, 106, 352, 50);
  // A child of the services box, so Qt disables it along with that box, and its place counts from
  // there: 24 inside is 106 + 24 = 130 in the frame.
  CheckAvecEnseignants = Case(CheckServices, "CheckAvecEnseignants",
                              "FrameChoixImportSTSWEBAvecEnseignants", QRect(16, 24, 330, 18));
  return true;
}

// Starts with formations, teachers, classes and services ticked, groups and the services' teachers
// unticked. If accepted unchanged, this excludes TTableImportExportGroupe and
// TTableImportExportEnseignant.
void TFrameChoixImportSTSWEB::XeSkinFrameCreate() {
  // The states are set before the handlers, as the form's own loading
  // would: none of them runs for the initial states.
  CheckMEF->SetCheckedSansNotification(true);
  CheckEnseignant->SetCheckedSansNotification(true);
  CheckClasse->SetCheckedSansNotification(true);
  CheckGroupes->SetCheckedSansNotification(false);
  CheckGroupes->setVisible(false);
  CheckServices->SetBordure(false);
  CheckServices->SetCBChecked(true);
  CheckAvecEnseignants->SetCheckedSansNotification(false);
  CheckClasse->OnClick = [this](TXeCustomCBRB&) { CheckClasseClick(); };
  CheckEnseignant->OnClick = [this](TXeCustomCBRB&) { CheckEnseignantClick(); };
  CheckGroupes->OnClick = [this](TXeCustomCBRB&) { CheckGroupesClick(); };
  CheckServices->OnCBClick = [this](TXeSkinCheckBoxGroupBox&) { CheckServicesCBClick(); };
  CheckServices->SurActivation = [this](TXeSkinCheckBoxGroupBox&) {
    CheckServicesSurActivation();
  };
}

void TFrameChoixImportSTSWEB::CheckClasseClick() {
  CheckServices->setEnabled(CheckClasse->Checked() || CheckGroupes->Checked());
  // The groups follow the classes, ticked with them: changing the hidden
  // box runs its own handler, which sets the services box again.
  CheckGroupes->setEnabled(CheckClasse->Checked());
  // Reads the state set just above, so the order of the two lines matters. When classes are
  // unticked while groups were ticked, the first line still leaves services enabled; unticking
  // groups here then runs CheckGroupesClick, which finds both off and disables them.
  CheckGroupes->SetChecked(CheckGroupes->isEnabled());
}

// Applies the same condition as CheckClasseClick, with the groups' new state.
void TFrameChoixImportSTSWEB::CheckGroupesClick() {
  CheckServices->setEnabled(CheckGroupes->Checked() || CheckClasse->Checked());
}

// The teachers' box is also unticked when it becomes unavailable, because Choix reads its tick and
// not whether it is enabled.
void TFrameChoixImportSTSWEB::CheckEnseignantClick() {
  const bool actif =
      CheckEnseignant->Checked() && CheckServices->CBChecked() && CheckServices->isEnabled();
  CheckAvecEnseignants->setEnabled(actif);
  if (!actif) CheckAvecEnseignants->SetChecked(false);
}

// Changes only the availability and keeps the tick. A tick left behind has no effect while
// services are off, since Choix looks at it only under services.
void TFrameChoixImportSTSWEB::CheckServicesCBClick() {
  CheckAvecEnseignants->setEnabled(CheckServices->CBChecked() &&
                                   (CheckClasse->Checked() || CheckGroupes->Checked()) &&
                                   CheckEnseignant->Checked());
}

void TFrameChoixImportSTSWEB::CheckServicesSurActivation() {
  // Only an activation (the caption box ticked) gives the teachers' box
  // back; unticking leaves it as the caption's handler set it.
  if (CheckServices->CBChecked()) CheckAvecEnseignants->setEnabled(CheckEnseignant->Checked());
}

// Builds the mask from the ticks. Groups count even though their box is hidden, while services
// count only if their box is both enabled and ticked: a disabled one may still carry its tick.
std::uint32_t TFrameChoixImportSTSWEB::Choix() const {
  std::uint32_t choix = 0;
  if (CheckMEF->Checked()) choix |= ChoixMEF;
  if (CheckEnseignant->Checked()) choix |= ChoixEnseignants;
  if (CheckClasse->Checked()) choix |= ChoixClasses;
  if (CheckGroupes->Checked()) choix |= ChoixGroupes;
  if (CheckServices->isEnabled() && CheckServices->CBChecked()) {
    choix |= ChoixServices;
    if (CheckAvecEnseignants->Checked()) choix |= ChoixEnseignantsDesServices;
  }
  return choix;
}

namespace FrameChoixImportSTSWEB {

// Gives the tables of each bit absent from the mask. With ChoixMEF | ChoixClasses, the tables of
// individuals, head teachers, groups, services and service teachers are returned; a mask of 0
// returns all nine.
std::vector<std::string> TablesExclues(std::uint32_t choix) {
  std::vector<std::string> exclues;
  for (const TTablesDuChoix& t : TablesDesChoix())
    if ((choix & t.Bit) == 0) exclues.insert(exclues.end(), t.Tables.begin(), t.Tables.end());
  return exclues;
}

// Returns false, with the run untouched, when the frame is not of the expected type or the dialog
// ends with a result other than 6.
bool DemanderChoixImport(TImportExport& importExport) {
  TXeSkinBoiteDeDialogue dialogue(nullptr, {XeBCancel, XeBYes},
                                  Traduire("ImportExportChoixDonneesSTSWEB"),
                                  TXeSkinBoiteDeDialogue::FabriqueDe<TFrameChoixImportSTSWEB>(),
                                  Habillage(1));
  dialogue.setObjectName(QStringLiteral("ChoixImportSTSWEB"));
  auto* cadre = dynamic_cast<TFrameChoixImportSTSWEB*>(dialogue.Cadre());
  if (!cadre) return false;
  dialogue.AjusterTailleAuCadre();
  if (dialogue.Executer() != 6) return false;
  // The choice is read after the dialog has closed but while it still exists, as it holds the
  // frame. Tables are only added, and without duplicates: one the run already excluded stays
  // excluded even if its box is ticked.
  for (std::string& table : TablesExclues(cadre->Choix()))
    if (std::find(importExport.TablesExclues.begin(), importExport.TablesExclues.end(), table) ==
        importExport.TablesExclues.end())
      importExport.TablesExclues.push_back(std::move(table));
  return true;
}

// Registers the texts that the dialog title and the frame translate, then makes the question
// reachable through the services; Finaliser takes the hook away again.
void Initialiser() {
  Traduction::AjouterTextes(TextesFrameChoixImportSTSWEB);
  ImportExport::Services.ChoisirTables = &DemanderChoixImport;
}

void Finaliser() { ImportExport::Services.ChoisirTables = nullptr; }

}  // namespace FrameChoixImportSTSWEB
}  // namespace zem
