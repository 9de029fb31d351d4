/*
 * Runs the window that imports delimited text, from a file or the clipboard, into one of eight
 * kinds of data. OuvrirImport takes it through construction, QueryFormShow (which may give up),
 * FormShow and the modal loop. Options and the mapping of fields to columns live in
 * WinImportExport; the handlers write there, then call PrevisualiserFichierImport, which reruns
 * Importer in preview mode. The cells read stay in WinImpor, and the list draws from them on
 * demand. BtnImporterClick uses the same Importer for the real run. affichage_ quiets handlers
 * while code fills the controls.
 */
#include "exchange/text/FicImpor.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleOptionMenuItem>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string>

#include "exchange/text/WinImportExport.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/Canevas.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Entries with %s or %d are passed to Format with a name or a count, so a new wording must keep
// the same placeholder of the same type.
const Traduction::TTexte TextesFicImpor[] = {
    {"FicImporFicheImport", "Importer des données"},
    {"FicImporChoixDesDonnees", "Données à importer"},
    {"FicImporDestinationdeLImport", "Fichier à importer"},
    {"FicImporParcourir", "Parcourir..."},
    {"FicImporSelTypeImport", "Format"},
    {"FicImportFormatTEXTESeparateur", "Texte avec séparateur"},
    {"FicImporSelTab", "Tabulation"},
    {"FicImporSelEspace", "Espace"},
    {"FicImporSelPointVirgule", "Point-virgule"},
    {"FicImporOption", "Options"},
    {"FicImporChampsPremiereLigne", "Ne pas importer la première ligne"},
    {"FicImporSeparateurdeRessources", "Séparateur de ressources multiples"},
    {"FicImporSelVisualisation", "Aperçu : cliquez sur le titre d'une colonne pour choisir son champ"},
    {"FicImportToutVisualiser", "Tout visualiser"},
    {"FicImportPrévisualisationNonDisponible", "Aperçu non disponible"},
    {"FicImportChampsObligatoires", "* : champ obligatoire"},
    {"FicImportFormatChampsManquants", "%d champ(s) obligatoire(s) sans colonne"},
    {"FicImporGoImport", "Importer"},
    {"FicImporBtnFermer", "Fermer"},
    {"FicImporChampNonImporte", "Colonne non importée"},
    {"FicImportOprion", "Options"},
    {"FicImportResponsable1", "Responsable 1"},
    {"FicImportResponsable2", "Responsable 2"},
    {"FicImporMatieres", "Matières"},
    {"FicImporEnseignants", "Professeurs"},
    {"FicImporGroupes", "Groupes"},
    {"FicImporClasses", "Classes"},
    {"FicImporSalles", "Salles"},
    {"FicImporCours", "Cours"},
    {"FicImportMefs", "Formations"},
    {"FicImporEleves", "Élèves"},
    {"FicImporFichiersTexte", "Fichiers texte (*.txt *.csv)|*.txt;*.TXT;*.csv;*.CSV"},
    {"FicImportFormatFichierImport", "Fichier des %s à importer"},
    {"FicImportClipboardVide", "Le presse-papier ne contient pas de texte."},
    {"FicImportFormatFichierNonExistant", "Le fichier %s n'existe pas."},
    {"FicImportFormatOuvertureImpossible", "Le fichier %s ne peut pas être ouvert."},
    {"FicImportFormatErreurDeLecture", "Le fichier %s n'a pas pu être lu jusqu'au bout."},
    {"FicImportFormatPasDuTexte", "Le fichier %s n'est pas un fichier texte."},
    {"FicImportLectureEnCours", "Lecture du fichier en cours..."},
    {"FicImportImportEnCours", "Import en cours..."},
    {"FicImportInterrompu", "L'import a été interrompu : la base est restée telle qu'elle était."},
};

// The order is that of the items of CBChoixDonnees, and PositionDeLaListe returns indexes into it:
// 0 is subjects, 5 courses, 7 students. Reordering it means changing that function's table as
// well.
constexpr std::array<const char*, 8> ClesGenres = {
    "FicImporMatieres", "FicImporEnseignants", "FicImporGroupes", "FicImporClasses",
    "FicImporSalles",   "FicImporCours",       "FicImportMefs",   "FicImporEleves"};

// The position last chosen, kept from one opening to the next.
int positionChoisie = 0;

QColor Rouge() { return QColor(200, 0, 0); }

// The highest column the user's mapping gives a field, within the columns
// the import lays out.
std::int32_t ColonnesDeLaCorrespondance(std::span<const std::int16_t> colonnes) {
  // A field with no column holds 0 and does not raise the result, so a mapping of 2, 0, 5 gives 5
  // and an empty one gives 0. A column above the import's maximum is ignored rather than brought
  // down to it.
  std::int32_t n = 0;
  for (const std::int16_t c : colonnes)
    if (c <= WinImpor::ColonnesImportMax) n = std::max<std::int32_t>(n, c);
  return n;
}

// The hint of a cell in error: its first line (what the import does with
// the cell) in bold over the rest (why), the toolkit wrapping it.
QString TexteBulle(const std::string& message) {
  // Each part is escaped before the tags are added, so that a "<" coming from a cell is shown and
  // not read as markup. "A\r\nB" becomes "<b>A</b><br>B"; without a line break, substr takes the
  // whole message and it is all bold.
  const std::size_t fin = message.find("\r\n");
  QString texte = QStringLiteral("<b>") +
                  VersQString(message.substr(0, fin)).toHtmlEscaped() + QStringLiteral("</b>");
  if (fin != std::string::npos)
    texte += QStringLiteral("<br>") + VersQString(message.substr(fin + 2))
                                          .toHtmlEscaped()
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  return texte;
}

// The client area: the width the file's part needs, the height of the parts
// above the preview and of the row below it, the preview taking the rest.
constexpr int LargeurMinimale = 760, HautApercu = 208, HauteurBas = 42;

// The menu of the fields of a column draws a mandatory field still without
// a column in red (its action marked "Manquant").
class TStyleChoixColonne : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // The style option carries no link to its action, so the item is matched to a marked action by
  // its text. Items without a match, and elements other than menu items, fall through to the
  // normal drawing.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && menu && item) {
      for (const QAction* a : menu->actions()) {
        if (!a->property("Manquant").toBool() || a->text() != item->text) continue;
        // The option received is const, so a copy is recoloured. Several roles are set because the
        // underlying style may pick any of them, including the highlighted one for the item under
        // the mouse.
        QStyleOptionMenuItem rouge(*item);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText,
                                               QPalette::WindowText, QPalette::HighlightedText})
          rouge.palette.setColor(role, Rouge());
        QProxyStyle::drawControl(element, &rouge, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

namespace FicImpor {

// Rows and columns count from 1, row 1 being the first under the title. Drawing and hints both
// call this each time they need a cell, so they cannot disagree and nothing is kept between calls.
TAspectCellule AspectCellule(std::uint32_t ligne, std::uint32_t colonne, bool colonneSansChamp) {
  const std::optional<TErreurCelluleImport> cellule = WinImpor::CelluleImport(ligne, colonne);
  // A cell the store does not hold: empty, in error nowhere, not imported
  // when its column feeds no field.
  TAspectCellule a;
  // For a cell held in the store its own flag wins; the caller's answer about the column serves
  // only for the others.
  a.NonImportee = cellule ? cellule->ColonneNonImportee : colonneSansChamp;
  const bool enErreur = cellule && cellule->EnErreur;
  a.Gras = cellule && cellule->LigneIgnoree;
  // A column given no field is never red, even in a row left out (its
  // cells only tell a line wider than the import reads).
  a.Rouge = (enErreur || a.Gras) && (!a.NonImportee || enErreur);
  // An error makes Rouge true whatever the column, so italics mark exactly the cells in error. A
  // sound cell of a row left out is bold and red when its column feeds a field, bold and black
  // when it does not.
  a.Italique = enErreur && a.Rouge;
  const std::string texte = cellule ? cellule->Texte.str() : std::string();
  // An empty cell in error would leave nothing to see in red, so a text saying that the field is
  // empty takes its place.
  a.Texte = texte.empty() && enErreur ? Traduire("WinImportExportChampVide") : texte;
  // The hint follows the red, not the error, so the sound cells of a row left out also explain
  // themselves.
  if (a.Rouge && cellule) a.Bulle = DepuisQString(TexteBulle(cellule->Message.str()));
  return a;
}

// Bold, italics and colour are all set explicitly because the canvas may still carry the style of
// the cell drawn before.
void DessinerEnTeteColonne(TCanevas& canevas, const QRect& r, const std::string& titre) {
  QFont f = canevas.Police;
  f.setBold(true);
  f.setItalic(false);
  canevas.Police = f;
  canevas.CouleurPolice = clBlack;
  canevas.EcrireTexteCellule(r, 3, 1, titre, DT_LEFT | DT_VCENTER);
}

// Sets the font, the text colour and the brush for each cell, even to their plain values, so that
// a red or bold cell does not spread to the next one. Column without a field shows in the
// background, error in the text, and a cell can have both.
void DessinerCellule(TCanevas& canevas, const QRect& r, const TAspectCellule& a, TColor nonImportee) {
  QFont f = canevas.Police;
  f.setBold(a.Gras);
  f.setItalic(a.Italique);
  canevas.Police = f;
  canevas.CouleurPolice = a.Rouge ? DepuisQColor(Rouge()) : clBlack;
  canevas.CouleurPinceau = a.NonImportee ? nonImportee : clWhite;
  canevas.EcrireTexteCellule(r, 3, 1, a.Texte, DT_LEFT | DT_VCENTER);
}

}  // namespace FicImpor

// A source of 1 means the clipboard and 0 a file. The store of cells is created here and destroyed
// in the destructor, so it lives as long as the window and must exist before the first preview.
TFicheImport::TFicheImport(std::uint8_t source, QWidget* owner)
    : TXeSkinFormArrondie(owner), source_(source) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheImport"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicImporFicheImport"));
  WinImportExport::InitialiserLibellesExport();
  WinImpor::CreerErreursImport();
  QWidget* c = Client();
  LabelTypeDonnees = Label(c, "LabelTypeDonnees", Traduire("FicImporChoixDesDonnees"),
                           QRect(10, 10, 150, 22));
  CBChoixDonnees = new QComboBox(c);
  CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
  CBChoixDonnees->setMaxVisibleItems(9);
  for (int p = 0; p < 8; ++p) CBChoixDonnees->addItem(VersQString(FicImpor::LibelleGenre(p)));
  CBChoixDonnees->setGeometry(160, 10, 200, 22);

  PanelLocalisationFichierImport = new QGroupBox(VersQString(Traduire("FicImporDestinationdeLImport")), c);
  PanelLocalisationFichierImport->setObjectName(QStringLiteral("PanelLocalisationFichierImport"));
  PanelLocalisationFichierImport->setGeometry(10, 40, 740, 52);
  LabelNomFichier = Label(PanelLocalisationFichierImport, "LabelNomFichier", "", QRect(10, 20, 610, 22));
  BtnParcourir = Bouton(PanelLocalisationFichierImport, "BtnParcourir", Traduire("FicImporParcourir"),
                        0, QRect(630, 18, 100, 24));

  GBTypeImport = new QGroupBox(VersQString(Traduire("FicImporSelTypeImport")), c);
  GBTypeImport->setObjectName(QStringLiteral("GBTypeImport"));
  GBTypeImport->setGeometry(10, 98, 360, 78);
  RadioExpTXT = new QRadioButton(VersQString(Traduire("FicImportFormatTEXTESeparateur")), GBTypeImport);
  RadioExpTXT->setObjectName(QStringLiteral("RadioExpTXT"));
  RadioExpTXT->setGeometry(10, 20, 340, 20);
  RadioExpTXT->setChecked(true);
  QWidget* separateurs = new QWidget(GBTypeImport);
  separateurs->setObjectName(QStringLiteral("PanelSeparateurChamps"));
  separateurs->setGeometry(10, 46, 340, 24);
  // The tag is the character code of the separator: 9 for the tab, 32 for the space, 59 for the
  // semicolon. The toggle handler copies it into SeparateurChamps, and FormShow compares against
  // the same numbers to tick the right button.
  const auto radio = [separateurs](const char* nom, const char* cle, int tag, int x) {
    auto* r = new QRadioButton(VersQString(Traduire(cle)), separateurs);
    r->setObjectName(VersQString(nom));
    r->setProperty(ProprieteTag, tag);
    r->setGeometry(x, 0, 110, 22);
    return r;
  };
  SelTab = radio("SelTab", "FicImporSelTab", 9, 0);
  SelEspace = radio("SelEspace", "FicImporSelEspace", 32, 110);
  SelPointVirgule = radio("SelPointVirgule", "FicImporSelPointVirgule", 59, 220);

  GBOptionsImport = new QGroupBox(VersQString(Traduire("FicImporOption")), c);
  GBOptionsImport->setObjectName(QStringLiteral("GBOptionsImport"));
  GBOptionsImport->setGeometry(380, 98, 370, 78);
  CBChampPremiereLigne = Case(GBOptionsImport, "CBChampPremiereLigne",
                              Traduire("FicImporChampsPremiereLigne"), 0, QRect(10, 20, 350, 20));
  LabelSeparateurRessources =
      Label(GBOptionsImport, "LabelSeparateurRessources",
            Traduire("FicImporSeparateurdeRessources"), QRect(10, 46, 290, 22));
  EditSepRessource = Saisie(GBOptionsImport, "EditSepRessource", 2, false, QRect(305, 46, 50, 22));

  LabelTitreVisualisation = Label(c, "LabelTitreVisualisation", Traduire("FicImporSelVisualisation"),
                                  QRect(10, 182, 560, 22));
  CBToutVisualiser = Case(c, "CBToutVisualiser", Traduire("FicImportToutVisualiser"), 0,
                          QRect(600, 182, 150, 22));
  CBToutVisualiser->setLayoutDirection(Qt::RightToLeft);
  PanelListeVisualisation = Label(c, "PanelListeVisualisation",
                                  Traduire("FicImportPrévisualisationNonDisponible"),
                                  QRect(10, 208, 740, 290));
  PanelListeVisualisation->setAlignment(Qt::AlignCenter);
  AffListe = new TXeSkinListe(c);
  AffListe->setObjectName(QStringLiteral("AffListe"));
  AffListe->setGeometry(10, 208, 740, 290);
  XeSkinListeSimple::Preparer(*AffListe, 16, 1, false);
  AffListe->SetScrollBars(TScrollStyle::ssBoth);
  // A cell in error tells why under the mouse.
  AffListe->ShowHint = true;
  // The bounds are tested first because the list may ask about its title row or a place beyond the
  // columns. champsApercu_ counts from 0 and columns from 1, hence the - 1; an identifier of 0
  // there means a column that feeds no field.
  AffListe->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    if (ligne < 1 || colonne < 1 || colonne > static_cast<int>(champsApercu_.size())) return std::string();
    return FicImpor::AspectCellule(static_cast<std::uint32_t>(ligne), static_cast<std::uint32_t>(colonne),
                                   champsApercu_[static_cast<std::size_t>(colonne - 1)] == 0)
        .Bulle;
  };
  LabelChampsObligatoires = Label(c, "LabelChampsObligatoires", Traduire("FicImportChampsObligatoires"),
                                  QRect(10, 506, 150, 22));
  LabelMessageErreur = Label(c, "LabelMessageErreur", "", QRect(170, 506, 340, 22));
  LabelMessageErreur->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  BtnImporter = Bouton(c, "BtnImporter", Traduire("FicImporGoImport"), 0, QRect(540, 504, 100, 26));
  BtnFermer = Bouton(c, "BtnFermer", Traduire("FicImporBtnFermer"), mrCancel, QRect(650, 504, 100, 26));
  SetClientSize(760, 540);
  setMinimumSize(LargeurMinimale + 2 * Bordure, HautApercu + HauteurBas + HauteurTitre() + 2 * Bordure);
  Disposer();

  connect(CBChoixDonnees, &QComboBox::currentIndexChanged, this, [this] {
    if (!affichage_) CBChoixDonneesChange();
  });
  connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
  for (QRadioButton* r : {SelTab, SelEspace, SelPointVirgule})
    connect(r, &QRadioButton::toggled, this, [this, r](bool coche) {
      // Changing separator toggles two buttons, the one released and the one pressed. Keeping only
      // the one that becomes checked gives a single preview, made with the new separator.
      if (!coche || affichage_) return;
      WinImportExport::ParametresImportExport().SeparateurChamps =
          static_cast<std::uint8_t>(ControlesFiches::Tag(r));
      PrevisualiserFichierImport();
    });
  connect(CBChampPremiereLigne, &QCheckBox::toggled, this, [this](bool coche) {
    if (affichage_) return;
    WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = coche ? 1 : 0;
    PrevisualiserFichierImport();
  });
  // textEdited is emitted for typing only and not for setText, so unlike the other handlers this
  // one does not need to test affichage_.
  connect(EditSepRessource, &QLineEdit::textEdited, this, [this](const QString& t) {
    WinImportExport::ParametresImportExport().SeparateurRessources = DepuisQString(t.left(2));
    PrevisualiserFichierImport();
  });
  connect(CBToutVisualiser, &QCheckBox::toggled, this, [this] {
    if (!affichage_) PrevisualiserFichierImport();
  });
  // A click on a column's title opens the menu of its field.
  AffListe->OnMouseDown = [this](TZemCustomList& l, Qt::MouseButton bouton, TShiftState, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    int colonne = 0, ligne = 0;
    l.MouseToCell(x, y, colonne, ligne);
    // MouseToCell gives the displayed position, counted from 0. NumeroColonneAffichee turns it
    // into the column's number in the source, which differs once columns have been moved; the
    // mapping must receive that number.
    if (ligne == 0 && colonne >= 0) EnTeteClique(AffListe->NumeroColonneAffichee(colonne + 1));
  };
  connect(BtnImporter, &QPushButton::clicked, this, [this] { BtnImporterClick(); });
}

TFicheImport::~TFicheImport() { WinImpor::DetruireErreursImport(); }

void TFicheImport::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  Disposer();
}

// Recomputes the places from the client size, and waits for the list to exist because a resize can
// come before the constructor has made it. For 760 by 540 the preview gets 540 - 208 - 42 = 290
// pixels and the buttons stand at 504, the figures used at construction. A smaller client is laid
// out as if 760 wide, with a preview height of at least 0.
void TFicheImport::Disposer() {
  if (!AffListe) return;
  const int largeur = std::max(Client()->width(), LargeurMinimale);
  const int hauteurApercu = std::max(Client()->height() - HautApercu - HauteurBas, 0);
  for (QWidget* w : {static_cast<QWidget*>(AffListe), static_cast<QWidget*>(PanelListeVisualisation)})
    w->setGeometry(10, HautApercu, largeur - 20, hauteurApercu);
  CBToutVisualiser->move(largeur - 160, 182);
  const int bas = HautApercu + hauteurApercu + 8;
  LabelChampsObligatoires->move(10, bas);
  LabelMessageErreur->move(170, bas);
  BtnImporter->move(largeur - 220, bas - 2);
  BtnFermer->move(largeur - 110, bas - 2);
}

// Anything outside 1 to 7, including the -1 of a combo box with no selection, counts as 0, so
// callers always get a usable kind.
int TFicheImport::IndexChoisi() const {
  const int i = CBChoixDonnees->currentIndex();
  return i >= 1 && i <= 7 ? i : 0;
}

std::uint8_t TFicheImport::IdImportChoisi() const {
  return WinImportExport::GenreDeLIndex(IndexChoisi());
}

// Must run again whenever the kind changes, since genre_ and the mapping both belong to the kind.
// It also passes the label's file name to composant_, so the label has to be up to date first.
void TFicheImport::InitialiserChamps() {
  genre_ = WinImpor::CreerGenreImport(IdImportChoisi());
  const std::span<std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(IdImportChoisi());
  colonnesVues_ = ColonnesDeLaCorrespondance(colonnes);
  composant_.DefinirNomFichier(DepuisQString(LabelNomFichier->text()));
}

// Prepares the choice of data and source before anything is shown, and returns false when the
// window should not open. affichage_ is held so that setting the combo box and choosing a file do
// not start a preview before genre_ exists.
bool TFicheImport::QueryFormShow() {
  affichage_ = true;
  // The data of the list on display first, else the kind last chosen.
  const int affichee = FicImpor::PositionDeLaListe(
      FicImpor::Services.GenreListeCourante ? FicImpor::Services.GenreListeCourante() : 0);
  // When no list is on display, or it shows nothing importable, the position is -1 and the choice
  // remembered from the last opening is used.
  CBChoixDonnees->setCurrentIndex(affichee >= 0 ? affichee : positionChoisie);
  const TParametresImportExport& p = WinImportExport::ParametresImportExport();
  // The folder last chosen, else the open base's.
  std::string nom = p.DossierImport.str();
  if (nom.empty()) nom = FIO::Dossier(NetBases::FichierCourant);
  if (!nom.empty() && nom.back() != '/') nom += '/';
  nom += WinImpor::NomFichierImportParDefaut(IdImportChoisi()) + ".TXT";
  LabelNomFichier->setText(VersQString(nom));
  bool montrer = true;
  // The clipboard needs a registered reader and some text, otherwise the window does not open. For
  // a file the file dialog comes first, and cancelling it gives up the whole opening.
  if (source_ == 1) {
    montrer = VclImportExport::Services.TextePressePapier &&
              !VclImportExport::Services.TextePressePapier().empty();
  } else {
    BtnParcourirClick();
    montrer = !annule_;
  }
  affichage_ = false;
  if (montrer) InitialiserChamps();
  return montrer;
}

// Loads the options with the handlers quiet, then makes one preview instead of one per control. A
// stored separator other than 9, 32 or 59 leaves the three buttons unticked but stays in force,
// because DefinirSource reads the parameters and not the buttons.
void TFicheImport::FormShow() {
  affichage_ = true;
  const TParametresImportExport& p = WinImportExport::ParametresImportExport();
  CBChampPremiereLigne->setChecked(p.PremiereLigneNomsDeChamps != 0);
  EditSepRessource->setText(VersQString(p.SeparateurRessources.str()));
  RadioExpTXT->setChecked(true);
  SelTab->setChecked(p.SeparateurChamps == 9);
  SelEspace->setChecked(p.SeparateurChamps == 32);
  SelPointVirgule->setChecked(p.SeparateurChamps == 59);
  PanelLocalisationFichierImport->setVisible(source_ == 0);
  affichage_ = false;
  InitialiserChamps();
  PrevisualiserFichierImport();
}

void TFicheImport::CBChoixDonneesChange() {
  // Only a choice made by the user reaches this line. The kind preselected by QueryFormShow from
  // the list on display is therefore not remembered.
  positionChoisie = std::max(CBChoixDonnees->currentIndex(), 0);
  if (source_ == 0) {
    // A file holds one kind of data: the new kind's own file of the same
    // folder is proposed, never the file chosen for the other kind.
    const std::string nom =
        FIO::JoindreChemin(FIO::Dossier(DepuisQString(LabelNomFichier->text())),
                           WinImpor::NomFichierImportParDefaut(IdImportChoisi()) + ".TXT");
    const std::optional<std::string> trouve = FIO::TrouverEntree(nom);
    LabelNomFichier->setText(VersQString(trouve.value_or(nom)));
    LabelNomFichier->setToolTip(LabelNomFichier->text());
    // Comes after the label is changed, because it is the label's text that is given to
    // composant_.
    InitialiserChamps();
    if (!trouve) {
      // Nothing to preview until a file is chosen ("Parcourir").
      ViderApercu();
      // Hiding the list also blocks the import: MettreAJourMessageErreur enables the button only
      // while the list is not hidden.
      AffListe->setVisible(false);
      MettreAJourMessageErreur();
      return;
    }
  } else {
    InitialiserChamps();
  }
  PrevisualiserFichierImport();
}

void TFicheImport::BtnParcourirClick() {
  const std::string nom = DepuisQString(LabelNomFichier->text());
  WinFichier::TDialogueFichier d;
  d.Ouverture = true;
  d.Titre = Format(Traduire("FicImportFormatFichierImport"), FicImpor::LibelleGenre(IndexChoisi()));
  // The folder is what precedes the last "/": "/d/a.txt" gives "/d", and a name without a "/"
  // gives an empty folder.
  d.Dossier = nom.substr(0, nom.find_last_of('/') == std::string::npos ? 0 : nom.find_last_of('/'));
  // Only the files the import reads: delimited text.
  d.Filtre = Traduire("FicImporFichiersTexte");
  std::string choisi = nom;
  // A missing file service counts as a cancel. Later in the window's life a cancel changes
  // nothing, since the label, the stored folder and composant_ are updated only below; at opening,
  // annule_ is what tells QueryFormShow to stop.
  if (!WinFichier::Services.ChoisirFichier || !WinFichier::Services.ChoisirFichier(d, choisi)) {
    annule_ = true;
    return;
  }
  annule_ = false;
  LabelNomFichier->setText(VersQString(choisi));
  LabelNomFichier->setToolTip(LabelNomFichier->text());
  const std::size_t barre = choisi.find_last_of('/');
  // The remembered folder is cut to 255 characters at most and left empty when the chosen name has
  // no "/".
  WinImportExport::ParametresImportExport().DossierImport =
      barre == std::string::npos ? std::string() : choisi.substr(0, std::min<std::size_t>(barre, 255));
  composant_.DefinirNomFichier(choisi);
  // During opening this is skipped, as FormShow makes the first preview once the options are
  // loaded.
  if (!affichage_) PrevisualiserFichierImport();
}

// Called at the start of each run, so the handlers only have to write the shared parameters. A
// separator of 0 is passed on as an empty string rather than as a string holding a null character.
void TFicheImport::DefinirSource() {
  const TParametresImportExport& p = WinImportExport::ParametresImportExport();
  composant_.DefinirDepuisPressePapier(source_ == 1);
  composant_.DefinirSeparateur(p.SeparateurChamps != 0
                                   ? std::string(1, static_cast<char>(p.SeparateurChamps))
                                   : std::string());
  composant_.DefinirIgnorerPremiereLigne(p.PremiereLigneNomsDeChamps != 0);
}

// colonnesVues_ is taken again from the mapping because the previous run replaced it with the
// width of its own source. The limit is 30 lines, or 0 for the whole source when the user asks to
// see everything.
void TFicheImport::PrevisualiserFichierImport() {
  if (!genre_) InitialiserChamps();
  colonnesVues_ = ColonnesDeLaCorrespondance(WinImportExport::ColonnesDuGenre(IdImportChoisi()));
  Importer(true, CBToutVisualiser->isChecked() ? 0 : 30);
  MettreAJourMessageErreur();
}

// Makes both the preview and the real import, the limit of 0 standing for the whole source. The
// list is hidden and both buttons disabled during the run, because messages may be processed
// meanwhile; the list comes back only after a successful preview.
void TFicheImport::Importer(bool apercu, std::int32_t limite) {
  if (!genre_) return;
  AffListe->setVisible(false);
  DefinirSource();
  BtnImporter->setEnabled(false);
  BtnFermer->setEnabled(false);
  // A long run (the import, or a preview of the whole source) shows its
  // progress through the source in a wait window.
  std::unique_ptr<TFenetrePatience> attente;
  std::optional<TAffichagePatience> affichee;
  // A preview of 30 lines is made without a wait window; the import, with its limit of 0, always
  // has one.
  if (limite == 0 || limite > 30) {
    // The import can be given up: it then changes nothing.
    TXePatienceOptions options;
    if (!apercu) options.Inclure(XePOAvecInterruption);
    attente = Patience::CreerFenetrePatience(
        Traduire(apercu ? "FicImportLectureEnCours" : "FicImportImportEnCours"), options);
    attente->SetValeurMin(0);
    attente->SetValeurMax(0);
    affichee.emplace(*attente);
  }
  bool tailleDonnee = false;
  const auto progression = [&](std::int64_t position, std::int64_t taille) {
    if (!attente) return;
    // The size of the source is known only from the first progress call, so the maximum is set
    // then and once. Sizes and positions are 64 bits wide and are brought within the range of a
    // 32-bit integer for the window.
    if (!tailleDonnee) {
      attente->SetValeurMax(Patience::Borner(taille, 0, INT32_MAX));
      tailleDonnee = true;
    }
    attente->SetValeur(Patience::Borner(position, 0, INT32_MAX));
  };
  // The window's interrupt button is heard every few cells.
  int appels = 0;
  bool interrompu = false;
  const auto interrompre = [&] {
    if (!attente || apercu) return false;
    // Without this the click on the interrupt button would not be handled during the run. Messages
    // are processed on calls 1, 65, 129 and so on, to limit the cost, and a stop once seen stays
    // set. A preview never gets this far.
    if (++appels % 64 == 1) Noyau::TraiterMessages();
    interrompu = interrompu || attente->EstInterrompu();
    return interrompu;
  };
  // At least one column is asked for, even when the mapping is still empty.
  const std::uint8_t statut = WinImpor::Importer(composant_, *genre_, apercu, limite,
                                                 std::max(colonnesVues_, 1), interrompre,
                                                 progression);
  // The display object was built on the wait window, so it goes first. Both are gone before a
  // message box can open.
  affichee.reset();
  attente.reset();
  // Only the close button is restored here. The import button depends on the mandatory fields and
  // on the preview, and MettreAJourMessageErreur settles it.
  BtnFermer->setEnabled(true);
  const std::string nom = composant_.NomFichier();
  std::string erreur;
  switch (statut) {
    case VclImportExport::StatutSansDonnees:
      erreur = source_ == 1 ? Traduire("FicImportClipboardVide")
                            : Format(Traduire("FicImportFormatFichierNonExistant"), nom);
      break;
    case VclImportExport::StatutOuvertureImpossible:
      erreur = Format(Traduire("FicImportFormatOuvertureImpossible"), nom);
      break;
    case VclImportExport::StatutPasDuTexte:
      erreur = Format(Traduire("FicImportFormatPasDuTexte"), nom);
      break;
    case VclImportExport::StatutNombreDeColonnes:
    case VclImportExport::StatutArrete:
      // A stop asked for by the user and a reading that failed arrive in this same branch;
      // interrompu, set by the callback above, tells them apart.
      erreur = interrompu ? Traduire("FicImportInterrompu")
                          : Format(Traduire("FicImportFormatErreurDeLecture"), nom);
      break;
    default: break;
  }
  if (!erreur.empty()) {
    VclDialogue::AfficherMessage(true, erreur, "", gmInformation, {mdbOk});
    // An import given up leaves the file to preview as it was.
    if (interrompu) {
      // This call cannot loop: it runs as a preview, for which the callback always answers false
      // and interrompu stays false.
      PrevisualiserFichierImport();
      return;
    }
    // The list is still hidden here, so this leaves the import button disabled until a later
    // preview succeeds.
    MettreAJourMessageErreur();
    return;
  }
  if (apercu) {
    // The columns seen are those of the widest line read.
    colonnesVues_ = WinImpor::ColonnesVues();
    // Seeing everything is offered when the source goes beyond the 30 lines of the short preview.
    // The test on a limit of 0 keeps the box usable after a full preview, so that it can be
    // unticked.
    CBToutVisualiser->setEnabled(WinImpor::DerniereLigneStockee() > 30 ||
                                 composant_.LignesLues() > limite || limite == 0);
    RemplirApercu();
    AffListe->setVisible(true);
    MettreAJourMessageErreur();
    return;
  }
  const WinImpor::TMessageFinImport m =
      WinImpor::ConstruireMessageFinImport(genre_->MessageFin(), genre_->MessageNonFait());
  messageFin_ = m.Texte;
  if (m.Actualiser && FicImpor::Services.ActualiserAffichage) FicImpor::Services.ActualiserAffichage();
  VclDialogue::AfficherMessage(true, m.Texte, "", gmInformation, {mdbOk});
  // The list has been hidden since the start of the run; this preview fills it again and shows it.
  PrevisualiserFichierImport();
}

// One row is kept for the titles. Emptying champsApercu_ also makes the hint callback answer with
// nothing until the next filling.
void TFicheImport::ViderApercu() {
  champsApercu_.clear();
  titresApercu_.clear();
  lignesApercu_ = 0;
  AffListe->SupprimerColonnes();
  AffListe->SetRowCount(1);
}

void TFicheImport::RemplirApercu() {
  const std::uint8_t genre = IdImportChoisi();
  const std::span<std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(genre);
  const auto lignes = static_cast<int>(WinImpor::DerniereLigneStockee());
  // A source that gave no cell shows no column at all, even if the mapping names some.
  const int nombre = WinImpor::NombreDeCellules() > 0 ? colonnesVues_ : 0;
  ViderApercu();
  // For each column the mapping gives the rank of its field, and IdChamp turns that rank into an
  // identifier. Both lists are filled in column order, so the entry for column c is at c - 1.
  for (int c = 1; c <= nombre; ++c) {
    const int id = WinImportExport::IdChamp(genre, WinImportExport::ChampDeLaColonne(colonnes, c));
    champsApercu_.push_back(id);
    titresApercu_.push_back(WinImpor::TitreColonne(genre, id, 1, colonnes, colonnesVues_, true));
  }
  // The columns given no field on the list's secondary colour.
  nonImportee_ = Habillage(1) ? Habillage(1)->CouleurPanneau() : 0x808080;
  lignesApercu_ = nombre > 0 ? lignes : 0;
  // Widths are measured in bold because the titles are drawn in bold; the plain font would give
  // too narrow a column. Another 50 pixels are added to the measured title.
  QFont gras = AffListe->font();
  gras.setBold(true);
  const QFontMetrics mesure(gras);
  for (int c = 1; c <= nombre; ++c) {
    const std::string& titre = titresApercu_[static_cast<std::size_t>(c - 1)];
    const bool sansChamp = champsApercu_[static_cast<std::size_t>(c - 1)] == 0;
    // The drawing functions outlive this method, so the title, the column number and its state are
    // captured by value. No cell text is copied into the list: each cell is looked up in the store
    // when it is painted.
    AffListe->AjouterColonne(
        IntToStr(c), mesure.horizontalAdvance(VersQString(titre)) + 50,
        [titre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0) FicImpor::DessinerEnTeteColonne(l.Canvas(), r, titre);
        },
        nullptr,
        [this, c, sansChamp](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne < l.FixedRows()) return;
          // The list counts its fixed rows and the store does not: with one fixed row, list row 1
          // is store row 1 - 1 + 1 = 1.
          FicImpor::DessinerCellule(
              l.Canvas(), r,
              FicImpor::AspectCellule(static_cast<std::uint32_t>(ligne - l.FixedRows() + 1),
                                      static_cast<std::uint32_t>(c), sansChamp),
              nonImportee_);
        },
        nullptr, "");
  }
  AffListe->SetRowCount(1 + lignesApercu_);
}

// Counts the mandatory fields that have no column in the source just read. A field mapped to
// column 7 is missing when the source has only 5, so the answer depends on colonnesVues_ and is
// meaningful only once that is up to date.
int TFicheImport::ChampsManquants() const {
  const std::uint8_t genre = IdImportChoisi();
  const std::span<std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(genre);
  const int nombre = WinImpor::NombreDeChampsImport(genre);
  int manquants = 0;
  for (int j = 1; j <= nombre; ++j) {
    const int id = WinImportExport::IdChamp(genre, j);
    if (!WinImpor::ChampObligatoire(genre, id, colonnes, colonnesVues_, nombre)) continue;
    const int c = WinImportExport::ColonneDuChamp(colonnes, j);
    if (c == 0 || c > colonnesVues_) ++manquants;
  }
  return manquants;
}

// Call it after the list has been shown or hidden, as the button depends on that. isHidden is used
// because it tells only of an explicit hide: FormShow makes its preview before the window appears,
// when isVisible would still be false.
void TFicheImport::MettreAJourMessageErreur() {
  const int n = ChampsManquants();
  LabelMessageErreur->setText(
      n > 0 ? VersQString(Format(Traduire("FicImportFormatChampsManquants"), n)) : QString());
  // The import runs only once every mandatory field has its column.
  BtnImporter->setEnabled(n == 0 && !AffListe->isHidden());
}

void TFicheImport::EnTeteClique(int colonne) {
  colonneCliquee_ = colonne;
  const std::uint8_t genre = IdImportChoisi();
  const std::span<std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(genre);
  // The previous menu is freed here and not when it closes, so a single one exists at a time;
  // deleting a null pointer on the first click does nothing.
  delete popup_;
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupChoixColonne"));
  auto* style = new TStyleChoixColonne();
  // setStyle does not take ownership, so the style is given the menu as parent and goes with it.
  // Qt does not pass a widget's style on to its children, which is why each submenu below is given
  // it too.
  style->setParent(popup_);
  popup_->setStyle(style);
  QAction* aucun = popup_->addAction(VersQString(Traduire("FicImporChampNonImporte")));
  aucun->setObjectName(QStringLiteral("CmdChampNonImporte"));
  // 0 is no field's rank, so ChoixChamp frees the column and assigns nothing.
  aucun->setData(0);
  popup_->addSeparator();
  QMenu* options = nullptr;
  QMenu* responsables[2] = {nullptr, nullptr};
  const int nombre = WinImpor::NombreDeChampsImport(genre);
  for (int i = 1; i <= nombre; ++i) {
    const int id = WinImportExport::IdChamp(genre, i);
    QMenu* dans = popup_;
    // Identifiers 74 to 79 go under the options, 86 to 98 under the first guardian and 99 to 111
    // under the second; the rest stay in the main menu. Each submenu is created with its first
    // field, so a kind that has none of these fields shows no empty submenu.
    if (id >= 74 && id <= 79) {
      if (!options) {
        options = popup_->addMenu(VersQString(Traduire("FicImportOprion")));
        options->setStyle(style);
      }
      dans = options;
    } else if (id >= 86 && id <= 111) {
      QMenu*& m = responsables[id <= 98 ? 0 : 1];
      if (!m) {
        m = popup_->addMenu(
            VersQString(Traduire(id <= 98 ? "FicImportResponsable1" : "FicImportResponsable2")));
        m->setStyle(style);
      }
      dans = m;
    }
    const std::string titre =
        WinImpor::TitreColonne(genre, id, 0, colonnes, colonnesVues_, true);
    QAction* a = dans->addAction(VersQString(titre));
    // The rank in the kind is stored, not the identifier, because the mapping is indexed by rank.
    a->setData(i);
    const int c = WinImportExport::ColonneDuChamp(colonnes, i);
    // A field mapped beyond the columns of this source counts as not placed: it is not bold, and
    // it is marked missing if mandatory, as in ChampsManquants.
    const bool placee = c >= 1 && c <= colonnesVues_;
    QFont f = a->font();
    f.setBold(placee);
    a->setFont(f);
    a->setProperty("Manquant", !placee && WinImpor::ChampObligatoire(genre, id, colonnes,
                                                                     colonnesVues_, nombre));
  }
  connect(popup_, &QMenu::triggered, this, [this](QAction* a) { ChoixChamp(a->data().toInt()); });
  // The reverse of the conversion made on the click: from the column's number in the source to its
  // displayed position, counted from 0. popup returns at once, so the clicked column waits in
  // colonneCliquee_ until ChoixChamp is called.
  const QRect titre = AffListe->RectangleCellule(AffListe->PositionDansOrdre(colonne) - 1, 0);
  if (isVisible()) popup_->popup(AffListe->mapToGlobal(titre.bottomLeft()));
}

void TFicheImport::ChoixChamp(int index) {
  if (colonneCliquee_ <= 0) return;
  const std::span<std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(IdImportChoisi());
  // The column's former field is released first, otherwise two fields would read the same column.
  // If column 2 held field 1 and the user picks field 3, until then on column 5, entry 0 becomes 0
  // and entry 2 becomes 2, which leaves column 5 without a field.
  if (const int ancien = WinImportExport::ChampDeLaColonne(colonnes, colonneCliquee_))
    colonnes[static_cast<std::size_t>(ancien - 1)] = 0;
  if (index >= 1 && static_cast<std::size_t>(index) <= colonnes.size())
    colonnes[static_cast<std::size_t>(index - 1)] = static_cast<std::int16_t>(colonneCliquee_);
  // The preview stays where it was scrolled.
  const int haut = AffListe->GetTopRow();
  const int gauche = AffListe->ListeInterne()->LeftCol();
  PrevisualiserFichierImport();
  if (haut < AffListe->GetRowCount()) AffListe->SetTopRow(haut);
  if (gauche < AffListe->GetColCount()) AffListe->ListeInterne()->SetLeftCol(gauche);
  colonneCliquee_ = 0;
}

void TFicheImport::BtnImporterClick() {
  if (ChampsManquants() > 0) return;
  Importer(false, 0);
}

namespace FicImpor {

// The list's kind counts from 1, hence the shift by one: 4, the students, gives 7, their place in
// ClesGenres. 0 or an unknown kind gives -1, which QueryFormShow takes as no preference.
int PositionDeLaListe(std::uint8_t genreListe) {
  // Subjects, teachers, classes, students, groups, rooms, courses,
  // formations.
  constexpr std::array<int, 8> positions = {0, 1, 3, 7, 2, 4, 5, 6};
  return genreListe >= 1 && genreListe <= positions.size() ? positions[genreListe - 1u] : -1;
}

std::string LibelleGenre(int position) {
  return position >= 0 && position < static_cast<int>(ClesGenres.size())
             ? Traduire(ClesGenres[static_cast<std::size_t>(position)])
             : std::string();
}

// The window is a local object, so the destructor frees the store of cells on either way out,
// including when QueryFormShow declines to open it. FormShow is called by hand before the modal
// loop so that the preview is ready when the window appears.
void OuvrirImport(std::uint8_t source) {
  TFicheImport fiche(source, FenetreDeRattachement());
  if (!fiche.QueryFormShow()) return;
  fiche.FormShow();
  fiche.ShowModal();
}

void Initialiser() {
  Crochets::Declarer("FicImpor::Services", "zem_exchange_text_ecrans", Services,
                     {ZEM_CROCHET(TServices, GenreListeCourante, "FicMenus"),
                      ZEM_CROCHET(TServices, ActualiserAffichage, "FicMenus")});
  Traduction::AjouterTextes(TextesFicImpor);
  positionChoisie = 0;
  // The clipboard's text for the import, in UTF-8.
  VclImportExport::Services.TextePressePapier = [] {
    const QClipboard* presse = QApplication::clipboard();
    if (!presse) return std::string();
    const QByteArray utf8 = presse->text().toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  };
}

// Once the reader is removed, QueryFormShow finds it unset and declines to open from the clipboard
// instead of calling it.
void Finaliser() { VclImportExport::Services.TextePressePapier = nullptr; }

}  // namespace FicImpor
}  // namespace zem
