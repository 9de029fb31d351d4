/*
 * Shows a modal form where the user picks an XML document to view and, when it is not an import
 * file, may associate an import file with it. Each change of a path or of the check box recomputes
 * which controls are shown and whether the view button is enabled. ChoisirDocuments runs the form
 * and copies the choices into the viewer once it is accepted. Initialiser must run first, as it
 * registers the texts and plugs this form and the opening of addresses into the viewer's services.
 */
#include "exchange/objectmodel/xml/FicVisionneurSTSWeb.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicheVisionneurSTSWeb[] = {
    {"FicVisionneurSTSWebCaption", "SCONET"},
    {"FicVisionneurSTSWebTitre", "Visualiser un document SCONET"},
    {"FicVisionneurSTSWebLabelChoisir", "Choisir le document à visionner"},
    {"FicVisionneurSTSWebParcourir", "&Parcourir"},
    {"FicVisionneurSTSWebGroupBoxOption", "Fichier d'exportation sélectionné"},
    {"FicVisionneurSTSWebLabelVerification",
     "Le fichier séléctionné n'est pas un fichier d'import"},
    {"FicVisionneurSTSWebLabelInfoOption",
     "Ajoute les labels correspondant aux codes présent dans les 2 fichiers"},
    {"FicVisionneurSTSWebLabelChoisirImport", "Associer le fichier d'import"},
    {"FicVisionneurSTSWebCheckBoxAssocier", "Associer un fichier d'importation"},
    {"FicVisionneurSTSWebVisionner", "&Visionner"},
    {"FicVisionneurSTSWebAnnuler", "&Annuler"},
    {"FicVisionneurSTSWebTitreDialogue", "Visionneur SCONET"},
    // The export dialog's button, whose caption the file dialog's OK button takes.
    {"FicExportationBtnExporter", "Exporter"},
};

using Traduction::Traduire;

constexpr int LargeurCommun = 440;
constexpr int HauteurCommun = 64;
constexpr int HauteurOption = 150;
constexpr int HauteurBouton = 44;

// Keeps only the yes or no of the viewer's test; the status that comes with it is dropped, so the
// form shows no reason.
bool EstFichierImport(const std::string& chemin) {
  PErreurStatut statut;
  return TVisionneurSTSWeb::EstFichierImport(chemin, statut);
}

}  // namespace

// Builds and places the controls without their texts, which FormShow sets. The controls have Qt
// parents inside the form and are destroyed with it.
TFicheVisionneurSTSWeb::TFicheVisionneurSTSWeb(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheVisionneurSTSWeb"));
  SetCaption(Traduire("FicVisionneurSTSWebCaption"));
  QWidget* c = Client();
  const auto etiquette = [](QWidget* parent, const char* nom, int x, int y, int largeur) {
    auto* l = new QLabel(parent);
    l->setObjectName(VersQString(nom));
    l->setGeometry(x, y, largeur, 20);
    return l;
  };
  const auto bouton = [](QWidget* parent, const char* nom, int x, int y) {
    auto* b = new TXebsSkinButton(parent);
    b->setObjectName(VersQString(nom));
    b->setGeometry(x, y, 90, 25);
    return b;
  };
  const auto edition = [](QWidget* parent, const char* nom, int x, int y, int largeur) {
    auto* e = new TXebsSkinEdit(parent);
    e->setObjectName(VersQString(nom));
    e->setGeometry(x, y, largeur, 22);
    return e;
  };

  auto* commun = new TXeSkinPanel(c);
  PanelCommun = commun;
  PanelCommun->setObjectName(QStringLiteral("PanelCommun"));
  PanelCommun->setGeometry(15, 10, LargeurCommun, HauteurCommun);
  LabelChoisir = etiquette(PanelCommun, "LabelChoisir", 10, 8, 300);
  EditPath = edition(PanelCommun, "EditPath", 10, 32, 320);
  BtnParcourir = bouton(PanelCommun, "BtnParcourir", 340, 30);

  GroupBoxOption = new TXeSkinGroupBox(c);
  GroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
  GroupBoxOption->setGeometry(15, 10 + HauteurCommun, LargeurCommun, HauteurOption);
  LabelVerification = etiquette(GroupBoxOption, "LabelVerification", 10, 22, 420);
  LabelInfoOption = etiquette(GroupBoxOption, "LabelInfoOption", 10, 44, 420);
  CheckBoxAssocier = new TXeSkinCheckBox(GroupBoxOption);
  CheckBoxAssocier->setObjectName(QStringLiteral("CheckBoxAssocier"));
  CheckBoxAssocier->setGeometry(10, 66, 300, 20);
  LabelChoisirImport = etiquette(GroupBoxOption, "LabelChoisirImport", 10, 92, 300);
  EditPathAssocier = edition(GroupBoxOption, "EditPathAssocier", 10, 116, 320);
  BtnParcourirAssocier = bouton(GroupBoxOption, "BtnParcourirAssocier", 340, 114);

  PanelBouton = new QWidget(c);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  PanelBouton->setGeometry(15, 10 + HauteurCommun + HauteurOption, LargeurCommun, HauteurBouton);
  // The two buttons are 90 wide and start at 250 and 345, which leaves 5 between them and 5 at the
  // right edge of the 440 panel.
  BtnVisionner = bouton(PanelBouton, "BtnVisionner", LargeurCommun - 190, 10);
  BtnAnnuler = bouton(PanelBouton, "BtnAnnuler", LargeurCommun - 95, 10);
  // Cancelling has no click handler here: the button carries its modal result itself, while
  // BtnVisionner sets its own in BtnVisionnerClick.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;

  // The handlers are connected last because they touch the group box, the labels and the button
  // panel, which must all exist by then.
  EditPath->OnChange = [this](TXebsSkinEdit&) { EditPathChange(); };
  EditPathAssocier->OnChange = [this](TXebsSkinEdit&) { EditPathAssocierChange(); };
  CheckBoxAssocier->OnClick = [this](TXeCustomCBRB&) { CheckBoxAssocierMouseUp(); };
  connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
  connect(BtnParcourirAssocier, &QPushButton::clicked, this,
          [this] { BtnParcourirAssocierClick(); });
  connect(BtnVisionner, &QPushButton::clicked, this, [this] { BtnVisionnerClick(); });
  SetClientSize(LargeurCommun + 30, HauteurCommun + HauteurOption + HauteurBouton + 45);
}

std::string TFicheVisionneurSTSWeb::Document() const { return EditPath->Text(); }
void TFicheVisionneurSTSWeb::SetDocument(const std::string& chemin) { EditPath->SetText(chemin); }
std::string TFicheVisionneurSTSWeb::FichierAssocie() const { return EditPathAssocier->Text(); }
void TFicheVisionneurSTSWeb::SetFichierAssocie(const std::string& chemin) {
  EditPathAssocier->SetText(chemin);
}
// isHidden reads the box's own state. isVisible would also be false while the form itself is not
// yet on screen, and the layout would then leave out a box about to appear.
bool TFicheVisionneurSTSWeb::OptionVisible() const { return !GroupBoxOption->isHidden(); }
bool TFicheVisionneurSTSWeb::ParcourirAssocierActif() const {
  return BtnParcourirAssocier->isEnabled();
}

// Showing the form resets it, so a path set before ShowModal is emptied again.
void TFicheVisionneurSTSWeb::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TFicheVisionneurSTSWeb::FormShow() {
  SetDocument(std::string());
  SetFichierAssocie(std::string());
  SetCaption(Traduire("FicVisionneurSTSWebTitre"));
  LabelChoisir->setText(VersQString(Traduire("FicVisionneurSTSWebLabelChoisir")));
  BtnParcourir->SetCaption(Traduire("FicVisionneurSTSWebParcourir"));
  BtnParcourirAssocier->SetCaption(Traduire("FicVisionneurSTSWebParcourir"));
  GroupBoxOption->SetCaption(Traduire("FicVisionneurSTSWebGroupBoxOption"));
  LabelVerification->setText(VersQString(Traduire("FicVisionneurSTSWebLabelVerification")));
  LabelInfoOption->setText(VersQString(Traduire("FicVisionneurSTSWebLabelInfoOption")));
  LabelChoisirImport->setText(VersQString(Traduire("FicVisionneurSTSWebLabelChoisirImport")));
  CheckBoxAssocier->SetCaption(Traduire("FicVisionneurSTSWebCheckBoxAssocier"));
  BtnVisionner->SetCaption(Traduire("FicVisionneurSTSWebVisionner"));
  BtnAnnuler->SetCaption(Traduire("FicVisionneurSTSWebAnnuler"));
  BtnVisionner->setEnabled(false);
  // The label and the box are hidden after the paths are emptied, because the change handlers of
  // the two edits can make them visible.
  LabelVerification->hide();
  GroupBoxOption->hide();
  BtnParcourirAssocier->setEnabled(false);
  // Comes after the label is hidden, since the button's state depends on it. Disposer follows to
  // close the gap left by the hidden box.
  ActualiserBoutonVisionner();
  Disposer();
}

void TFicheVisionneurSTSWeb::EditPathChange() {
  const std::string chemin = Document();
  // The file is loaded again at each change: what it is decides the option.
  if (!chemin.empty()) EstImport = EstFichierImport(chemin);
  // Associating a file is offered only for a document that is not itself an import file. With an
  // empty path EstImport keeps its last value, and the view button stays disabled for want of a
  // document.
  GroupBoxOption->setVisible(!EstImport);
  BtnParcourirAssocier->setEnabled(CheckBoxAssocier->isEnabled() && CheckBoxAssocier->Checked());
  ActualiserBoutonVisionner();
  Disposer();
}

// Unchecking leaves the associated path in its field; ChoisirDocuments ignores it as long as the
// box is not checked.
void TFicheVisionneurSTSWeb::CheckBoxAssocierMouseUp() {
  BtnParcourirAssocier->setEnabled(CheckBoxAssocier->isEnabled() && CheckBoxAssocier->Checked());
  ActualiserBoutonVisionner();
}

void TFicheVisionneurSTSWeb::EditPathAssocierChange() {
  // The label is both the warning and the record of the test: ActualiserBoutonVisionner reads
  // whether it is hidden, so it must be updated first.
  LabelVerification->setVisible(!EstFichierImport(FichierAssocie()));
  ActualiserBoutonVisionner();
}

void TFicheVisionneurSTSWeb::BtnParcourirClick() {
  const std::string chemin = FicVisionneurSTSWeb::ChoisirFichierAOuvrir(
      Traduire("ImportExportMasqueFichierXML"), "XML",
      Traduire("FicVisionneurSTSWebTitreDialogue"), Traduire("FicExportationBtnExporter"));
  // A cancelled dialog or a name that is no existing file comes back empty and leaves the current
  // path in place.
  if (!chemin.empty()) SetDocument(chemin);
}

void TFicheVisionneurSTSWeb::BtnParcourirAssocierClick() {
  const std::string chemin = FicVisionneurSTSWeb::ChoisirFichierAOuvrir(
      Traduire("ImportExportMasqueFichierXML"), "XML",
      Traduire("FicVisionneurSTSWebTitreDialogue"), Traduire("FicExportationBtnExporter"));
  if (!chemin.empty()) SetFichierAssocie(chemin);
}

void TFicheVisionneurSTSWeb::BtnVisionnerClick() { SetModalResult(mrOk); }

// A document is needed in every case. An import file, or another document with the box unchecked,
// needs nothing more; with the box checked, an associated path is also required and the warning
// label must be hidden.
void TFicheVisionneurSTSWeb::ActualiserBoutonVisionner() {
  BtnVisionner->setEnabled(
      !Document().empty() &&
      (EstImport || !CheckBoxAssocier->Checked() ||
       (!FichierAssocie().empty() && LabelVerification->isHidden())));
}

// Stacks the button panel under the option box, or in its place when it is hidden. With the
// heights built above, the panel sits at 224 with the box and at 74 without, and the client height
// is 303 or 153.
void TFicheVisionneurSTSWeb::Disposer() {
  const QRect commun = PanelCommun->geometry();
  // QRect::bottom is top + height - 1, hence the + 1: a panel at 10 with height 64 ends at 73 and
  // the box starts at 74. The box is moved even when hidden, because its top then places the
  // buttons.
  GroupBoxOption->move(commun.left(), commun.bottom() + 1);
  const bool option = OptionVisible();
  PanelBouton->move(commun.left(), option ? GroupBoxOption->geometry().bottom() + 1
                                          : GroupBoxOption->geometry().top());
  SetClientSize(commun.width() + 30, commun.height() + (option ? GroupBoxOption->height() : 0) +
                                         PanelBouton->height() + 45);
}

namespace FicVisionneurSTSWeb {

// The extension and the OK caption are accepted but not used. An empty result stands alike for no
// dialog service, a cancelled dialog and a name that is not a regular file.
std::string ChoisirFichierAOuvrir(const std::string& filtre, const std::string& /*extension*/,
                                  const std::string& titre, const std::string& /*legendeOK*/) {
  WinFichier::TDialogueFichier dialogue;
  dialogue.Titre = titre;
  dialogue.Filtre = filtre;
  dialogue.Ouverture = true;
  std::string nom;
  if (!WinFichier::Services.ChoisirFichier || !WinFichier::Services.ChoisirFichier(dialogue, nom))
    return std::string();
  // An existing file is required.
  std::error_code erreur;
  // The error_code form reports a path that cannot be examined as false instead of throwing.
  return std::filesystem::is_regular_file(FIO::VersChemin(nom), erreur) ? nom : std::string();
}

// Returns false and leaves the viewer untouched unless the form closes with mrOk.
bool ChoisirDocuments(TVisionneurSTSWeb& visionneur) {
  TFicheVisionneurSTSWeb* fiche = nullptr;
  if (TApplicationCorvane::Existe())
    TApplicationZem::Instance()->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TFicheVisionneurSTSWeb;
  // Owns the form whichever way it was created, so it is destroyed on both returns. The choices
  // are read from its controls before that.
  std::unique_ptr<TFicheVisionneurSTSWeb> garde(fiche);
  if (fiche->ShowModal() != mrOk) return false;
  visionneur.Document = fiche->Document();
  visionneur.EstImport = fiche->EstImport;
  // The associated path is passed on only for a non-import document with the box checked; a path
  // left over in the field otherwise gives an empty string.
  visionneur.FichierAssocie =
      !fiche->EstImport && fiche->CheckBoxAssocier->Checked() ? fiche->FichierAssocie()
                                                              : std::string();
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicheVisionneurSTSWeb);
  VisionneurSTSWeb::Services.ChoisirDocuments = &ChoisirDocuments;
  // Strict mode makes a malformed address an invalid QUrl instead of repairing it, and the result
  // of openUrl is returned to the viewer.
  VisionneurSTSWeb::Services.OuvrirURL = [](const std::string& url) {
    return QDesktopServices::openUrl(QUrl(VersQString(url), QUrl::StrictMode));
  };
}

}  // namespace FicVisionneurSTSWeb
}  // namespace zem
