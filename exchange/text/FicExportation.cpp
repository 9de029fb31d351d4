/*
 * Shows the dialog that asks where an export goes and, for some kinds, over which period, and
 * connects the export commands and service hooks to it. ChoisirDestination or
 * ChoisirDestinationSansAssistant attaches the caller's object to the dialog before it is shown;
 * the show event then runs FormShow, which picks the panels for the kind, fills them and stacks
 * them. The period and the check box are written straight into the caller's object, while the path
 * comes back as the return value, empty when the user does not confirm. The files themselves are
 * written elsewhere, by WinExportation and DBFDeVIZ. Initialiser has to run first, since it
 * registers the texts, the hooks and the menu operations.
 */
#include "exchange/text/FicExportation.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/text/WinExportation.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinEtablissement.h"
#include "store/WinFichier.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/PictogrammesExport.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

using Traduction::Traduire;
using namespace WinExportation;

// Texts looked up by key. The %s and %d marks are filled in order by TraduireFormat, so a changed
// text has to keep their number, type and order: the GEP message takes a line break, the date, a
// line break, then the source name twice.
const Traduction::TTexte TextesFicExportation[] = {
    {"FicExportationCaption", "Export"},
    {"FicExportationLabelExporterDans", "Exporter dans :"},
    {"FicExportationParcourir", "Parcourir..."},
    {"FicExportationAnnuler", "Annuler"},
    {"FicExportationExporter", "Exporter"},
    {"FicExportationBtnExporter", "Exporter"},
    {"FicExportationFichiersTexte", "Fichiers texte (*.txt)|*.TXT"},
    {"FicExportationLabelChoixPeriode", "Période à exporter :"},
    {"FicExportationChoississezPeriode", "Choisissez une période"},
    {"FicExportationTextTitreGEP", "Etablissement : %s"},
    {"FicExportationTextMessageGEP",
     "Attention !%sLes données issues de GEP datent du %s.%sIl est conseillé de procéder à un nouvel "
     "import depuis %s si vous avez modifié les données dans %s depuis cette date."},
    {"FicExportationTextTitreTAMREL", "Les cours sont exportés selon leur statut d'export :"},
    {"FicExportationTextTitreTAMRELSuite",
     "le statut se modifie dans la liste des cours, colonne du statut d'export."},
    {"FicExportationTextMessageTAMRELService", "%d cours exportés comme services"},
    {"FicExportationTextMessageTAMRELZEM", "%d cours exportés avec leur emploi du temps"},
    {"FicExportationTextMessageTAMRELPasExporter", "%d cours non exportés"},
    {"FicExportationTextMessageCharlemagne",
     "Seuls les cours placés de la période choisie sont exportés."},
    {"FicExportationExporterCoursNonConformes", "Exporter les cours non conformes"},
    {"FicExportationRemplacerFichier", "Le fichier %s existe déjà. Voulez-vous le remplacer ?"},
    {"ImportExportMasqueFichierXML", "Fichiers XML (*.xml)|*.xml;*.XML"},
};

// The width in pixels shared by the panels and the client area. Only the height varies with the
// kind, and Disposer computes it.
constexpr int Largeur = 460;

// An empty path stays empty: adding the separator to it would turn "nothing chosen" into the root
// directory. A path that already ends with the separator is returned unchanged.
std::string AvecSeparateur(std::string d) {
  if (!d.empty() && d.back() != FIO::Separateur) d += FIO::Separateur;
  return d;
}

}  // namespace

// Builds the widgets of every kind of export once. Exportation and ImportExport are attached only
// after construction, so whatever depends on them (texts, visible panels, final positions) waits
// for FormShow, and the vertical positions given here are provisional.
TFicheExportation::TFicheExportation(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheExportation"));
  SetCaption(Traduire("FicExportationCaption"));
  QWidget* c = Client();
  auto etiquette = [](QWidget* parent, const char* nom, int x, int y, int l, int h = 20) {
    auto* e = new QLabel(parent);
    e->setObjectName(VersQString(nom));
    e->setGeometry(x, y, l, h);
    return e;
  };
  auto bouton = [](QWidget* parent, const char* nom, int x, int y) {
    auto* b = new TXebsSkinButton(parent);
    b->setObjectName(VersQString(nom));
    b->setGeometry(x, y, 90, 25);
    return b;
  };

  PanelPeriode = new TXeSkinPanel(c);
  PanelPeriode->setObjectName(QStringLiteral("PanelPeriode"));
  PanelPeriode->setGeometry(0, 0, Largeur, 60);
  LabelChoixPeriode = etiquette(PanelPeriode, "LabelChoixPeriode", 15, 6, 300);
  ComboBoxPeriode = new QComboBox(PanelPeriode);
  ComboBoxPeriode->setObjectName(QStringLiteral("ComboBoxPeriode"));
  ComboBoxPeriode->setEditable(false);
  ComboBoxPeriode->setGeometry(15, 28, 330, 24);

  PanelText = new TXeSkinPanel(c);
  PanelText->setObjectName(QStringLiteral("PanelText"));
  PanelText->setGeometry(0, 60, Largeur, 100);
  LabelTitre = etiquette(PanelText, "LabelTitre", 15, 4, Largeur - 30, 60);
  LabelTitre->setWordWrap(true);
  LabelEspace = etiquette(PanelText, "LabelEspace", 15, 0, Largeur - 30, 6);
  LabelMessage = etiquette(PanelText, "LabelMessage", 15, 70, Largeur - 30, 70);
  LabelMessage->setWordWrap(true);
  Imageservice = etiquette(PanelText, "Imageservice", 0, 0, 16, 16);
  ImageZEM = etiquette(PanelText, "ImageZEM", 0, 0, 16, 16);
  ImagePasExporter = etiquette(PanelText, "ImagePasExporter", 0, 0, 16, 16);
  // The course list's pictures of the three statuses counted.
  Imageservice->setPixmap(PictogrammesExport::Pictogramme(PictogrammesExport::TStatut::Service));
  ImageZEM->setPixmap(PictogrammesExport::Pictogramme(PictogrammesExport::TStatut::Cours));
  ImagePasExporter->setPixmap(PictogrammesExport::Pictogramme(PictogrammesExport::TStatut::PasExporte));
  for (QLabel* i : {Imageservice, ImageZEM, ImagePasExporter}) i->hide();
  PanelCtrl = new QWidget(PanelText);
  PanelCtrl->setObjectName(QStringLiteral("PanelCtrl"));
  PanelCtrl->setGeometry(15, 0, Largeur - 30, 26);
  CtrlCheckBox = new TXeSkinCheckBox(PanelCtrl);
  CtrlCheckBox->setObjectName(QStringLiteral("CtrlCheckBox"));
  CtrlCheckBox->setGeometry(0, 3, Largeur - 30, 20);
  PanelCtrl->hide();

  PanelCommun = new TXeSkinPanel(c);
  PanelCommun->setObjectName(QStringLiteral("PanelCommun"));
  PanelCommun->setGeometry(0, 160, Largeur, 100);
  LabelExporterDans = etiquette(PanelCommun, "LabelExporterDans", 15, 6, 300);
  EditPath = new TXebsSkinEdit(PanelCommun);
  EditPath->setObjectName(QStringLiteral("EditPath"));
  EditPath->setGeometry(15, 28, 330, 22);
  BtnParcourir = bouton(PanelCommun, "BtnParcourir", 355, 26);
  BtnExporter = bouton(PanelCommun, "BtnExporter", Largeur - 205, 64);
  BtnExporter->setDefault(true);
  BtnAnnuler = bouton(PanelCommun, "BtnAnnuler", Largeur - 105, 64);
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;

  connect(BtnExporter, &QPushButton::clicked, this, [this] { BtnExporterClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
  // Fires on changes made by the program as well as by the user, which is why RemplirPeriodes
  // blocks the signals while it fills the list.
  connect(ComboBoxPeriode, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPeriodeChange(); });
  CtrlCheckBox->OnClick = [this](TXeCustomCBRB&) { CtrlCheckBoxClick(); };
}

// The dialog owns the two period lists that RemplirPeriodes builds. The combo box keeps only
// captions and numbers copied from them, so nothing in it points into the lists once they are
// freed.
TFicheExportation::~TFicheExportation() {
  for (TListePeriodes& l : listesPeriodes_) WinAffPeriodeCalendrier::LibererListePeriodes(l);
}

// 0 means that no Exportation is attached. Code that tests the kind and then dereferences
// Exportation relies on 0 being none of the kinds tested.
std::uint8_t TFicheExportation::Genre() const { return Exportation ? Exportation->Genre : 0; }

std::string TFicheExportation::Destination() const { return EditPath->Text(); }

// The content is prepared at show time, so the caller has to attach its object before ShowModal.
void TFicheExportation::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

// The order matters: the texts and the visibility are settled first, because Disposer measures the
// labels and skips hidden panels. ComboBoxPeriodeChange comes last, as the list was filled with
// its signals blocked and the Export button still has to be matched to the item selected.
void TFicheExportation::FormShow() {
  LabelExporterDans->setText(VersQString(Traduire("FicExportationLabelExporterDans")));
  BtnParcourir->SetCaption(Traduire("FicExportationParcourir"));
  BtnAnnuler->SetCaption(Traduire("FicExportationAnnuler"));
  BtnExporter->SetCaption(Traduire("FicExportationExporter"));
  SetCaption(Exportation ? Exportation->Titre() : std::string("Exportation SCONET"));
  EditPath->SetText(Exportation ? Exportation->DestinationParDefaut()
                                : ImportExport ? ImportExport->FichierPropose : std::string());
  const std::uint8_t g = Genre();
  // PROSEC asks for a period only when its export says so. Without the period panel
  // ComboBoxPeriodeChange is not called from here, so the Export button is not made to wait for a
  // choice.
  const bool periode = g == GenreVS589 || g == GenreCharlemagne || (g == GenrePROSEC && Exportation->AvecPeriodes);
  const bool texte = g != GenreVS589;
  PanelPeriode->setVisible(periode);
  PanelText->setVisible(texte);
  if (periode) RemplirPeriodes();
  if (texte) TextesDuPanneau();
  Disposer();
  if (periode) ComboBoxPeriodeChange();
}

// Fills the choice from two lists, ranks 1 and 2 going to slots 0 and 1. Item 0 is the invitation
// and has no entry in NumerosPeriodes, so item i stands for NumerosPeriodes[i - 1]; both have to
// be filled together to keep that shift true.
void TFicheExportation::RemplirPeriodes() {
  for (std::uint32_t rang = 1; rang <= 2; ++rang)
    WinAffPeriodeCalendrier::ConstruireListePeriodes(rang, listesPeriodes_[rang - 1],
                                                     WinAffPeriodeCalendrier::ModePeriodes);
  LabelChoixPeriode->setText(VersQString(Traduire("FicExportationLabelChoixPeriode")));
  // Without the blocker, clearing, adding the first item and selecting the final one would each
  // run ComboBoxPeriodeChange, in part on a half-filled list.
  const QSignalBlocker bloque(ComboBoxPeriode);
  ComboBoxPeriode->clear();
  NumerosPeriodes.clear();
  ComboBoxPeriode->addItem(VersQString(Traduire("FicExportationChoississezPeriode")));
  int choisi = 0;
  // An export set to the complete year counts as having no proposal: the invitation stays selected
  // and the user has to pick a period before exporting.
  const bool annee = !Exportation || Exportation->Semaines == WinDomaine::AnneeComplete;
  for (TListePeriodes liste : listesPeriodes_)
    WinAffPeriodeCalendrier::ParcourirListePeriodes(liste, [&](const TEntreePeriode& e) {
      // The weeks and the period number both have to match, and the first match wins. 0 can mean
      // "none found" because item 0 is the invitation. The count is read before the item is added,
      // so it is the rank the item will get: with the invitation and two periods present, it gives
      // 3.
      if (!annee && choisi == 0 && e.Semaines == Exportation->Semaines && e.Periode == PeriodeProposee)
        choisi = ComboBoxPeriode->count();
      ComboBoxPeriode->addItem(VersQString(WinAffPeriodeCalendrier::LibelleEntree(e)));
      NumerosPeriodes.push_back(e.Periode);
      return false;
    });
  ComboBoxPeriode->setCurrentIndex(choisi);
}

// Starts from a known state, with both labels shown and the pictures and check box hidden, then
// each kind changes only what it needs. Disposer reads these visibilities afterwards.
void TFicheExportation::TextesDuPanneau() {
  const std::uint8_t g = Genre();
  LabelTitre->show();
  LabelMessage->show();
  for (QLabel* i : {Imageservice, ImageZEM, ImagePasExporter}) i->hide();
  PanelCtrl->hide();
  auto titreEtablissement = [] {
    return Traduction::TraduireFormat("FicExportationTextTitreGEP", WinEtablissement::NomEtablissementCourant());
  };
  // Writes the warning about the age of the imported data, or hides it when they date from today.
  // Only whole days are compared: 45000.25 and 45000.75 both floor to 45000. A date of 0 or less
  // never counts as today, so the warning stays. The model is a text key when traduit is true, and
  // the format itself otherwise.
  auto messageDate = [this](const std::string& modele, bool traduit) {
    const TDateTime date = WinEtablissement::Unite().Tampon()->DateFichiersGEP;
    if (date > 0 && std::floor(date) == std::floor(zem::Date())) {
      LabelMessage->hide();
      return;
    }
    const std::string nom = WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2 ? "SCONET" : "GEP";
    const std::string texte = traduit ? Traduction::TraduireFormat(modele, "\r\n", WinEtablissement::TexteDateFichiersGEP(),
                                                                   "\r\n", nom, nom)
                                      : Format(modele, "\r\n", WinEtablissement::TexteDateFichiersGEP(), "\r\n", nom, nom);
    LabelMessage->setText(VersQString("\r\n" + texte + "\r\n"));
  };
  if (g == GenreGEP || g == GenrePROSEC || (!Exportation && ImportExport)) {
    // The guard is taken before AllerA changes the current establishment, and its scope covers
    // both the title and the message, which are read from that current record.
    TGardePosition position(WinEtablissement::Unite());
    // A negative establishment is brought to 0, and 0 means no move: with -1, the title names the
    // establishment already current.
    const std::uint32_t e = Exportation ? static_cast<std::uint32_t>(std::max(Exportation->Etablissement, 0))
                                        : ImportExport->Etablissement;
    if (e) WinEtablissement::Unite().AllerA(e);
    LabelTitre->setText(VersQString(titreEtablissement()));
    if (Exportation) {
      messageDate("FicExportationTextMessageGEP", true);
    } else {
      messageDate(
          "Attention !%0:sLe fichier *.XML issu de SCONET date du %1:s.%2:sIl est conseillé de procéder à un "
          "nouveau import depuis %3:s avec la commande \"Fichier > Etablir les correspondances\", si vous "
          "avez modifié les données dans %4:s depuis cette date.",
          false);
      PanelCtrl->show();
      CtrlCheckBox->SetCaption(Traduire("FicExportationExporterCoursNonConformes"));
      // The box and the field have opposite senses: the box offers to export the nonconforming
      // courses, the field says to ignore them. A field at false therefore shows a ticked box, and
      // CtrlCheckBoxClick applies the same inversion on the way back.
      CtrlCheckBox->SetCheckedSansNotification(!ImportExport->IgnorerCoursNonConformes);
    }
  } else if (g == GenreTamrel) {
    const auto n = FicExportation::CompterStatutsExport(Exportation->RestreindreAEtablissement);
    std::string titre;
    // The establishment is named above the title only when the export is limited to it; otherwise
    // the title starts directly with the explanation of the statuses.
    if (Exportation->RestreindreAEtablissement) {
      TGardePosition position(WinEtablissement::Unite());
      WinEtablissement::Unite().AllerA(static_cast<std::uint32_t>(Exportation->Etablissement));
      titre = titreEtablissement() + "\r\n\r\n";
    }
    LabelTitre->setText(VersQString(titre + Traduire("FicExportationTextTitreTAMREL") + "\r\n\r\n" +
                                    Traduire("FicExportationTextTitreTAMRELSuite")));
    // One line per status, in the order of the counters and of the three pictures; Disposer moves
    // the pictures down by one text line each, so the two orders have to change together. The
    // blanks keep the text clear of the pictures.
    const std::string blancs(7, ' ');
    LabelMessage->setText(VersQString(
        blancs + Traduction::TraduireFormat("FicExportationTextMessageTAMRELService", static_cast<int>(n[0])) + "\r\n" +
        blancs + Traduction::TraduireFormat("FicExportationTextMessageTAMRELZEM", static_cast<int>(n[1])) + "\r\n" +
        blancs + Traduction::TraduireFormat("FicExportationTextMessageTAMRELPasExporter", static_cast<int>(n[2])) +
        "\r\n"));
    for (QLabel* i : {Imageservice, ImageZEM, ImagePasExporter}) i->show();
  } else if (g == GenreCharlemagne) {
    LabelTitre->hide();
    LabelMessage->setText(VersQString(Traduire("FicExportationTextMessageCharlemagne")));
  }
}

// Stacks what the kind shows and sizes the window to it. It asks isHidden rather than isVisible
// because isHidden reports a widget's own hiding, whatever the state of its parents.
void TFicheExportation::Disposer() {
  // The text panel: its title, a space, its message, its box.
  int y = 0;
  if (!LabelTitre->isHidden()) {
    LabelTitre->adjustSize();
    LabelTitre->setFixedWidth(Largeur - 30);
    LabelTitre->move(15, 0);
    y = LabelTitre->height() + 4;
  }
  LabelEspace->move(15, y);
  y += LabelEspace->height();
  // The message starts right under the title, without counting LabelEspace, whose height thus
  // becomes a margin at the bottom. With a title 40 high, y goes to 44 then 50, the message is
  // placed at 44, and a message 48 high brings the panel to 98.
  const int haut = LabelTitre->isHidden() ? 0 : LabelTitre->height() + 4;
  // Beside the status pictures for the marks product.
  const int gauche = Genre() == GenreTamrel ? 30 : 15;
  LabelMessage->move(gauche, haut);
  // Fixing the width first makes adjustSize wrap the message within it, so that the height added
  // to y covers the wrapped text.
  LabelMessage->setFixedWidth(Largeur - gauche - 15);
  LabelMessage->adjustSize();
  if (!LabelMessage->isHidden()) y += LabelMessage->height();
  // The pictures at the left edge, from the top of the message down.
  const int ligne = LabelMessage->fontMetrics().height();
  int yi = haut + ligne / 2;
  for (QLabel* i : {Imageservice, ImageZEM, ImagePasExporter}) {
    i->move(8, yi);
    yi += ligne;
  }
  PanelCtrl->move(15, LabelMessage->geometry().bottom() + 1);
  if (!PanelCtrl->isHidden()) y += PanelCtrl->height();
  PanelText->resize(Largeur, y);
  // A hidden panel takes no height. For VS589, which has no text panel, the common panel lands at
  // 60 and the client area is 160 high.
  int haut2 = 0;
  if (!PanelPeriode->isHidden()) {
    PanelPeriode->move(0, 0);
    haut2 = PanelPeriode->height();
  }
  if (!PanelText->isHidden()) {
    PanelText->move(0, haut2);
    haut2 += PanelText->height();
  }
  PanelCommun->move(0, haut2);
  SetClientSize(Largeur, haut2 + PanelCommun->height());
}

// Item 0 (the invitation) and -1 (no item) have no period and only disable the Export button. Item
// 1 reads NumerosPeriodes[0]. The period goes into the caller's export at once, before any
// confirmation, together with the weeks recomputed from its number.
void TFicheExportation::ComboBoxPeriodeChange() {
  const int i = ComboBoxPeriode->currentIndex();
  if (i < 1 || static_cast<std::size_t>(i) > NumerosPeriodes.size()) {
    BtnExporter->setEnabled(false);
    return;
  }
  if (Exportation) {
    Exportation->Periode = NumerosPeriodes[static_cast<std::size_t>(i - 1)];
    Exportation->Semaines = WinPeriode::SemainesPeriode(Exportation->Periode);
  }
  BtnExporter->setEnabled(true);
}

// Charlemagne and the export without an Exportation produce a single file, so a file name is asked
// for; the other kinds ask for a directory. An empty result leaves the path already typed.
void TFicheExportation::BtnParcourirClick() {
  const std::uint8_t g = Genre();
  std::optional<std::string> choix;
  if (g == GenreCharlemagne)
    choix = FicExportation::ChoisirFichierAEnregistrer(EditPath->Text(), Traduire("FicExportationFichiersTexte"), "TXT",
                                                       Caption(), Traduire("FicExportationBtnExporter"));
  else if (!Exportation)
    choix = FicExportation::ChoisirFichierAEnregistrer(EditPath->Text(), Traduire("ImportExportMasqueFichierXML"), "XML",
                                                       Caption(), Traduire("FicExportationBtnExporter"));
  else
    choix = FicExportation::ChoisirRepertoire(EditPath->Text(), Caption(), Traduire("FicExportationBtnExporter"));
  if (choix) EditPath->SetText(*choix);
}

// Confirms the dialog and remembers the path in the session settings for the kinds that have a
// key. Setting the modal result does not leave the function, so the settings are still written.
// The export itself is up to the caller once the dialog has closed.
void TFicheExportation::BtnExporterClick() {
  SetModalResult(mrOk);
  const std::string d = EditPath->Text();
  switch (Genre()) {
    case GenreCharlemagne:
      Registre::EcrireSession("Export Charlemagne", d);
      break;
    case GenreGEP: {
      Registre::EcrireSession(Registre::SessionBaseGEP, d);
      TGardePosition position(WinEtablissement::Unite());
      if (Exportation->Etablissement > 0)
        WinEtablissement::Unite().AllerA(static_cast<std::uint32_t>(Exportation->Etablissement));
      // The GEP path is kept twice: under the common key, and under a key ending with the
      // establishment's number, so that each establishment can have its own directory. The number
      // is read after AllerA, from the establishment exported; when it is empty, only the common
      // key is written.
      const std::string rne = WinEtablissement::NumeroRNEEtablissementCourant();
      if (!rne.empty()) Registre::EcrireSession(Format("ExportBaseGEP %s", rne), d);
      break;
    }
    case GenreTamrel:
      Registre::EcrireSession("Export Tamrel", d);
      break;
    default:
      break;
  }
}

void TFicheExportation::BtnAnnulerClick() { SetModalResult(mrCancel); }

void TFicheExportation::CtrlCheckBoxClick() {
  if (ImportExport) ImportExport->IgnorerCoursNonConformes = !CtrlCheckBox->Checked();
}

namespace FicExportation {

namespace {
// Creates the dialog, lets regler attach the caller's data, then shows it. regler has to run
// before ShowModal because FormShow reads that data. The unique_ptr frees the dialog on each way
// out, after Destination has copied the path. Without a running application the dialog is created
// directly.
template <class F>
std::optional<std::string> Montrer(F regler) {
  TFicheExportation* fiche = nullptr;
  if (TApplicationCorvane::Existe())
    TApplicationZem::Instance()->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TFicheExportation;
  std::unique_ptr<TFicheExportation> garde(fiche);
  regler(*fiche);
  if (fiche->ShowModal() != mrOk) return std::nullopt;
  return fiche->Destination();
}
}  // namespace

// The dialog keeps the address of exportation, which is enough because it is destroyed before this
// function returns. On return, exportation may carry a new period and new weeks.
std::optional<std::string> ChoisirDestination(TExportation& exportation, std::uint32_t periodeProposee) {
  return Montrer([&](TFicheExportation& f) {
    f.Exportation = &exportation;
    f.PeriodeProposee = periodeProposee;
  });
}

// Only ImportExport is set, so Genre gives 0 and the dialog takes its other path: an XML file to
// choose and the check box for nonconforming courses.
std::optional<std::string> ChoisirDestinationSansAssistant(TExportSansAssistant& export_) {
  return Montrer([&](TFicheExportation& f) { f.ImportExport = &export_; });
}

// The directory comes back with its final separator, so a file name can be appended directly.
// Cancelling and an empty selection both give an empty result.
std::optional<std::string> ChoisirRepertoire(const std::string& depart, const std::string& titre,
                                             const std::string& bouton) {
  QFileDialog d(nullptr, VersQString(titre), VersQString(depart));
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly, true);
  // Qt's own dialog is used, so the label of the accept button does not depend on what the
  // platform's dialog supports.
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setLabelText(QFileDialog::Accept, VersQString(bouton));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return AvecSeparateur(DepuisQString(d.selectedFiles().front()));
}

std::optional<std::string> ChoisirFichierAEnregistrer(const std::string& depart, const std::string& filtre,
                                                      const std::string& extension, const std::string& titre,
                                                      const std::string& /*bouton*/) {
  WinFichier::TDialogueFichier dialogue;
  dialogue.Titre = titre;
  dialogue.Filtre = filtre;
  dialogue.Dossier = FIO::Dossier(depart);
  dialogue.Ouverture = false;
  std::string nom = depart;
  // A hook that is not installed is treated like a cancelled choice.
  if (!WinFichier::Services.ChoisirFichier || !WinFichier::Services.ChoisirFichier(dialogue, nom)) return std::nullopt;
  // The extension is added before the existence test, so the question bears on the name that will
  // really be returned: "notes" with TXT is tested as "notes.TXT".
  if (FIO::Extension(nom).empty()) nom += "." + extension;
  // With an error code, exists returns false instead of throwing when the path cannot be examined;
  // no question is then asked and the name is returned.
  std::error_code e;
  if (std::filesystem::exists(FIO::VersChemin(nom), e) &&
      VclDialogue::AfficherMessage(true, Traduction::TraduireFormat("FicExportationRemplacerFichier", nom), titre,
                                   gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return std::nullopt;
  return nom;
}

// Counts teaching courses, leaving out child courses, by export status. The status is used as the
// index, so the test below 3 has to come before the increment; higher values are left out.
// Statuses 0, 0, 2 and 3 give {2, 0, 1}.
std::array<std::uint32_t, 3> CompterStatutsExport(bool restreindre) {
  std::array<std::uint32_t, 3> n{};
  auto& C = WinCours::Unite();
  C.Parcourir(1, [&n, &C, restreindre] {
    const TCours& k = *C.Tampon();
    if (k.StatutCours == WinCours::Enseignement && k.Parente != WinCours::CoursFils && k.StatutExportTamrel < 3 &&
        (!restreindre || WinCours::CoursCourantDeLEtablissementCourant(true)))
      ++n[k.StatutExportTamrel];
    return false;
  });
  return n;
}

// Installs the functions as hooks, so WinExportation and WinFichier can reach the dialog and the
// choosers without calling this code by name. It has to run before the first export command.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicExportation);
  WinExportation::Services.FenetreExportation = &ChoisirDestination;
  WinExportation::Services.ChoisirRepertoire = &ChoisirRepertoire;
  WinExportation::Services.ChoisirFichierAEnregistrer = &ChoisirFichierAEnregistrer;
  // The GEP writer tells a GEP export from a PROSEC one by the kind the
  // driver gives.
  WinExportation::Services.EcrireFichiersGEP = [](const std::string& dossier, std::uint32_t periode) {
    // Set at each call because the layout is a shared variable that may still hold the kind of the
    // previous export.
    GEPStruc::DispositionGEP = WinExportation::GenreTraitementGEP;
    return DBFDeVIZ::EcrireFichiersGEP(dossier, periode);
  };
  // The automated export to the marks product, at a save or a close of
  // the base, as its settings ask.
  WinFichier::Services.ExporterSurEnregistrement = [] { WinExportation::ExporterAutomatiquement(true); };
  // The flag is the only difference between the two hooks: true for a save, false for a close.
  WinFichier::Services.ExporterSurFermeture = [] { WinExportation::ExporterAutomatiquement(false); };
  using WinCommandesMenus::DefinirOperation;
  // The item's establishment when the base holds several, else the main one.
  const auto etablissementDeLItem = [](std::int32_t tag) {
    // The tag is taken as an establishment only if it is positive, the base holds several and the
    // record still exists. Tag 7 in a base with a single establishment therefore gives the main
    // one.
    if (tag > 0 && WinEtablissement::EstMultiEtablissement() &&
        WinEtablissement::Unite().Existe(static_cast<std::uint32_t>(tag)))
      return tag;
    return WinExportation::EtablissementPrincipal;
  };
  // The marks product: -1 all the establishments in one set.
  DefinirOperation("WinExportation.ExporterTamrel", [etablissementDeLItem](std::int32_t tag) {
    // The value for all establishments has to be tested first: being negative, it would be turned
    // into the main establishment by the lambda.
    WinExportation::Exporter(WinExportation::GenreTamrel,
                             tag == WinExportation::TousLesEtablissements ? tag : etablissementDeLItem(tag));
  });
  // GEP without the wizard: the driver's checks refuse a base whose GEP
  // data are absent or of another version, with their message.
  DefinirOperation("WinExportation.ExporterGEP", [etablissementDeLItem](std::int32_t tag) {
    WinExportation::Exporter(WinExportation::GenreGEP, etablissementDeLItem(tag));
  });
  DefinirOperation("WinExportation.ExporterCharlemagne",
                   [](std::int32_t) { WinExportation::Exporter(WinExportation::GenreCharlemagne); });
  // "Exporter vers VS 5.8.9" 1, the marks product 3 and 4, PROSEC 10.
  DefinirOperation("WinExportation.Exporter", [](std::int32_t tag) {
    // Here the tag selects the kind of export, not an establishment, so Exporter is called with
    // its default establishment. Tags 3 and 4 lead to the same export, and an unknown tag does
    // nothing.
    switch (tag) {
      case 1: WinExportation::Exporter(WinExportation::GenreVS589); break;
      case 3:
      case 4: WinExportation::Exporter(WinExportation::GenreTamrel); break;
      case 10: WinExportation::Exporter(WinExportation::GenrePROSEC); break;
      default: break;
    }
  });
}

}  // namespace FicExportation
}  // namespace zem
