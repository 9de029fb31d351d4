/*
 * Shows the dialog in which the user browses for SCONET exports and assigns them to a table with
 * one row for each kind of file. Selected XML files, or archives holding a single XML file, go
 * through AjouterFichiers, which recognises the kind by its root node and writes path, date and
 * UAJ straight into the caller's file objects. VerifierCoherence then compares the chosen files
 * and sets the buttons and the colours, which the drawing methods read back through
 * FichierDeLigne. Executer runs the form modally, and Initialiser installs it as the import's file
 * chooser and declares the menu operation.
 */
#include "exchange/objectmodel/sconet/ecrans/FicImportSconet.h"

#include <zip.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "store/WinCompactage.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {

namespace {

// FormCreate builds the column title keys from the column number, so the keys ending in Colonne1
// to Colonne6 must stay consecutive and keep pace with NombreColonnes.
const Traduction::TTexte Textes[] = {
    {"FicImportSconetTitreImport", "Import des élèves depuis SCONET"},
    {"FicImportSconetTitreMiseAJour", "Mise à jour des élèves depuis SCONET"},
    {"FicImportSconetImporter", "Importer"},
    {"FicImportSconetMettreAJour", "Mettre à jour"},
    {"FicImportSconetConstruire", "Construire"},
    {"FicImportSconetSelectionnez", " Sélectionnez le ou les fichiers nécessaires"},
    {"FicImportSconetValider", "Valider la selection"},
    {"FicImportSconetReinitialiser", "Réinitialiser le tableau"},
    {"FicImportSconetAnnuler", "Annuler"},
    {"FicImportSconetAvecTraces", "Avec traces"},
    {"FicImportSconetMosaiques", "Mosaïques"},
    {"FicImportSconetIcones", "Icônes"},
    {"FicImportSconetListe", "Liste"},
    {"FicImportSconetDetails", "Détails"},
    {"FicImportSconetColonne1", "Format xml"},
    {"FicImportSconetColonne2", "Fichier sélectionné"},
    {"FicImportSconetColonne3", "Date export"},
    {"FicImportSconetColonne4", "UAJ"},
    {"FicImportSconetColonne5", "Données récupérées"},
    {"FicImportSconetColonne6", "Formats liés"},
    {"FicImportSconetTraitementImpossible", "Traitement Impossible"},
    {"FicImportSconetTraitementImpossibleZip", "Traitement impossible"},
    {"FicImportSconetXMLNonValide", "Fichier XML non valide"},
    {"FicImportSconetZipCorrompu", "Fichier zip corrompu."},
    {"FicImportSconetFichiersIncorrects", "Fichiers incorrects"},
    {"FicImportSconetAdressesResponsables",
     "Le fichier des responsables doit comporter les adresses."},
    {"FicImportSconetMemeEtablissement", "Les fichiers doivent concerner le même établissement."},
    {"FicImportSconetMemeDate", "La date d'export des fichiers doit être identique."},
    {"FicImportSconetFichierAbsent", "Le fichier %s n'existe pas !"},
    {"FicImportSconetHintResponsables",
     "L'import des responsables nécessite le fichier contenant le format élèves"},
};

std::string T(const char* cle) { return Traduction::Traduire(cle); }

// The kinds of the rows, in row order, with what their cells say.
struct TLigne {
  // Tells whether a file belongs to this row; FichierDeLigne uses it to link the table to the file
  // list.
  std::function<bool(const TFichierXMLSconet*)> EstDuGenre;
  int Hauteur;
  // One string for each text line of the cells in columns 0, 4 and 5; DessinerCellule divides the
  // row's height among them.
  std::vector<std::string> Format, Donnees, Lies;
};

template <class F>
bool Genre(const TFichierXMLSconet* f) {
  // A null pointer gives false, and a class derived from F is accepted as well.
  return dynamic_cast<const F*>(f) != nullptr;
}

const std::vector<TLigne>& Lignes() {
  // The order is the row order on screen. LigneEleves and LigneResponsables index into it, and
  // NombreLignes must not exceed its size, since rows are read without any other check.
  static const std::vector<TLigne> lignes = {
      {&Genre<TFichierXMLSconetCommun>, 36, {"Commun"},
       {"Identite de l'établissement", "Année scolaire / calendrier"}, {}},
      {&Genre<TFichierXMLSconetNomenclature>, 72, {"Nomenclatures"},
       {"Matières", "MEF", "Régimes", "Modalités d'élection ..."}, {"Structures"}},
      {&Genre<TFichierXMLSconetStructures>, 36, {"Structures"}, {"Classes", "Groupes"},
       {"Nomenclatures"}},
      {&Genre<TFichierXMLSconetEleve>, 57, {"Elèves", "(avec ou sans", "adresses)"}, {"Elèves"},
       {"Structures", "Nomenclatures", "Responsables"}},
      {&Genre<TFichierXMLSconetResponsable>, 53, {"Responsables", "(avec adresses", "uniquement)"},
       {"Responsables"}, {"Elèves"}},
      {&Genre<TFichierXMLSconetEtablissement>, 36, {"Etablissements", "(inutilisé dans ZEM)"},
       {"Académies", "Etablissements"}, {}},
      {&Genre<TFichierXMLSconetGeographie>, 36, {"Géographique"}, {}, {}},
  };
  return lignes;
}

// Counted from 0 in Lignes. The table puts its titles in row 0, so the students at index 3 are
// drawn in table row 4.
constexpr int LigneEleves = 3, LigneResponsables = 4;
// Pixel widths that add up to 651; FormCreate makes the table at least 655 wide from them.
constexpr int Largeurs[TFicheImportSconet::NombreColonnes] = {120, 140, 73, 63, 155, 100};

const QColor Noir(0, 0, 0), Rouge(255, 0, 0), Gris(0x80, 0x80, 0x80), Blanc(255, 255, 255);

std::string& DossierTemporaireDefini() {
  // Empty until DefinirDossierTemporaire sets it, which DossierTemporaire takes as a request for
  // the default folder.
  static std::string dossier;
  return dossier;
}

std::filesystem::path Chemin(const std::string& c) { return FIO::VersChemin(c); }

bool FichierExiste(const std::string& c) {
  // With the error code overload, an unreadable path answers false instead of throwing. A folder
  // also answers false, even when its name ends in .xml.
  std::error_code e;
  return !c.empty() && std::filesystem::is_regular_file(Chemin(c), e);
}

std::string Majuscules(const std::string& t) { return MajusculesAnsi(t); }

// A name an archive gives its item climbs out of a folder when it is
// absolute or holds a ".." component.
bool NomQuiRemonte(const std::string& nom) {
  // An empty name is refused too, as is one with a colon in second place, such as C:a.xml.
  if (nom.empty() || nom[0] == '/' || nom[0] == '\\' || (nom.size() > 1 && nom[1] == ':'))
    return true;
  std::size_t debut = 0;
  for (;;) {
    // Both separators split the name whatever the platform. For a/../b.xml the components are a
    // and then .., which is refused, while a..b.xml is one component and passes.
    const std::size_t fin = nom.find_first_of("/\\", debut);
    if (nom.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut) == "..")
      return true;
    if (fin == std::string::npos) return false;
    debut = fin + 1;
  }
}

}  // namespace

// --- Creation ----------------------------------------------------------------------------

TFicheImportSconet::TFicheImportSconet(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheImportSconet"));
  FormCreate();
}

TFicheImportSconet::~TFicheImportSconet() = default;

// Builds all the controls by code, then connects them. The order matters in places: the views need
// their model before they can share a selection, and the display menu needs its actions before
// ChoisirAffichage checks one.
void TFicheImportSconet::FormCreate() {
  SetCaption(T("FicImportSconetTitreImport"));
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(6, 6, 6, 6);

  tpane = new QWidget(Client());
  tpane->setObjectName(QStringLiteral("tpane"));
  auto* barre = new QHBoxLayout(tpane);
  barre->setContentsMargins(0, 0, 0, 0);
  // Fills the member passed by reference; the order of the calls is the order of the buttons in
  // the bar.
  const auto bouton = [this, barre](TXeFlatBoutonImage*& b, const char* nom, const char* image) {
    b = new TXeFlatBoutonImage(tpane);
    b->setObjectName(VersQString(nom));
    b->ChargerGlyphe(image);
    barre->addWidget(b);
  };
  ShellComboBox1 = new QComboBox(tpane);
  ShellComboBox1->setObjectName(QStringLiteral("ShellComboBox1"));
  barre->addWidget(ShellComboBox1, 1);
  bouton(BtnParent, "BtnParent", "SystemeDossierParent");
  bouton(BtnPrec, "BtnPrec", "SystemeDernierDossierVisite");
  bouton(BtnAffichage, "BtnAffichage", "SystemeAffichageListe");
  colonne->addWidget(tpane);

  // The file list: folders, and the XML files and zip archives, sorted;
  // several items selectable, never renamed.
  modele_ = new QFileSystemModel(this);
  modele_->setReadOnly(true);
  modele_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  modele_->setNameFilters({QStringLiteral("*.xml"), QStringLiteral("*.XML"), QStringLiteral("*.zip"),
                           QStringLiteral("*.ZIP")});
  // Files that match no pattern are hidden; by default Qt would show them greyed.
  modele_->setNameFilterDisables(false);
  modele_->setRootPath(QString());
  PanelListView = new QWidget(Client());
  PanelListView->setObjectName(QStringLiteral("PanelListView"));
  auto* panneau = new QVBoxLayout(PanelListView);
  panneau->setContentsMargins(0, 0, 0, 0);
  ShellListView1 = new QListView(PanelListView);
  ShellListView1->setObjectName(QStringLiteral("ShellListView1"));
  ShellListView1Details = new QTreeView(PanelListView);
  ShellListView1Details->setObjectName(QStringLiteral("ShellListView1Details"));
  ShellListView1Details->setRootIsDecorated(false);
  ShellListView1Details->setSortingEnabled(true);
  ShellListView1Details->sortByColumn(0, Qt::AscendingOrder);
  for (QAbstractItemView* vue : {static_cast<QAbstractItemView*>(ShellListView1),
                                 static_cast<QAbstractItemView*>(ShellListView1Details)}) {
    vue->setModel(modele_);
    vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panneau->addWidget(vue);
    // A double click on a folder enters it, and on a file it acts like the validation button for
    // the whole selection.
    connect(vue, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
      if (modele_->isDir(index)) OuvrirDossier(DepuisQString(modele_->filePath(index)));
      else ShellListView1DblClick();
    });
  }
  // Both views share one selection.
  ShellListView1Details->setSelectionModel(ShellListView1->selectionModel());
  // One connection serves both views. The sharing had to wait until both models were set, because
  // setModel gives a view a new selection model.
  connect(ShellListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShellListView1Change(); });
  PanelListView->setMinimumHeight(180);
  colonne->addWidget(PanelListView, 1);

  PopupAffichage = new TXePopupMenu(this);
  PopupAffichage->setObjectName(QStringLiteral("PopupAffichage"));
  groupeAffichage_ = new QActionGroup(this);
  // The number of each display style is its position in the menu, from 0 for mosaics to 3 for
  // details. ChoisirAffichage uses it to index the group's actions, so the two orders must agree.
  int style = 0;
  for (const char* cle : {"FicImportSconetMosaiques", "FicImportSconetIcones", "FicImportSconetListe",
                          "FicImportSconetDetails"}) {
    QAction* a = PopupAffichage->addAction(VersQString(T(cle)));
    a->setCheckable(true);
    groupeAffichage_->addAction(a);
    // The style is captured by value; a reference would name a local variable that is gone when
    // the action fires.
    connect(a, &QAction::triggered, this, [this, style] { ChoisirAffichage(style); });
    ++style;
  }
  ChoisirAffichage(3);

  PanelTrouverBase = new QLabel(VersQString(T("FicImportSconetSelectionnez")), Client());
  PanelTrouverBase->setObjectName(QStringLiteral("PanelTrouverBase"));
  colonne->addWidget(PanelTrouverBase);

  ListFichiers = new TXeSkinListe(Client());
  ListFichiers->setObjectName(QStringLiteral("ListFichiers"));
  ListFichiers->SetXeSkinData(Habillage(1));
  TXeSkinListe& liste = *ListFichiers;
  liste.SupprimerColonnes();
  liste.SetFixedRows(1);
  for (int c = 0; c < NombreColonnes; ++c) {
    // Copied into the painter below, which runs long after this loop variable has gone.
    const std::string titre = T(("FicImportSconetColonne" + std::to_string(c + 1)).c_str());
    liste.AjouterColonne(
        std::to_string(c + 1), Largeurs[c],
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          const QFont avant = cv.Police;
          cv.Police.setBold(true);
          cv.CouleurPolice = clBlack;
          cv.EcrireTexteCellule(r, 2, 2, titre, DT_CENTER);
          cv.Police = avant;
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(l, ligne - 1, c, r);
        },
        nullptr, "");
  }
  TZemOptions options = liste.GetZemOptions();
  // One row at a time, since a deletion remembers a single row in LigneASupprimer.
  options.Exclure(AvecMultiSelec);
  options.Inclure(AvecSuppression);
  liste.SetZemOptions(options);
  // The list counts its title row, hence the subtraction: table row 4 becomes file row 3.
  liste.SurRequeteSuppression = [this](TZemCustomList&, TListCoord cellule) {
    return ListFichiersSurRequeteSuppression(cellule.Y - 1);
  };
  liste.SurSuppression = [this](TZemCustomList&) { ListFichiersSurSuppression(); };
  liste.ShowHint = true;
  liste.SurAccederHint = [this](TXeSkinListe&, int c, int ligne) { return ListFichiersSurAccederHint(c, ligne); };
  // Unlike the deletion request, this passes the raw table row, and the method called subtracts
  // the title row itself.
  liste.SurAccederInfoFantome = [this](TZemCustomList&, int, int ligne) {
    return ListFichiersSurAccederInfoFantome(ligne);
  };
  liste.InitialiserLignes(NombreLignes, 2, 0);
  int largeur = 0;
  for (int c = 0; c < NombreColonnes; ++c) largeur += Largeurs[c];
  for (int l = 0; l < NombreLignes; ++l)
    liste.SetRowHeights(l + 1, Lignes()[static_cast<std::size_t>(l)].Hauteur);
  // The size is frozen because the form takes its width from the table below. The larger width
  // wins, so the columns are not cut when the list needs more than 655 pixels.
  liste.setFixedSize(std::max(largeur + 4, liste.LargeurNecessaire()), liste.HauteurNecessaire());
  colonne->addWidget(ListFichiers);

  GaugeDecompression = new TXebsSkinGauge(Client());
  GaugeDecompression->setObjectName(QStringLiteral("GaugeDecompression"));
  // Takes room only while Decompresser is extracting.
  GaugeDecompression->hide();
  colonne->addWidget(GaugeDecompression);

  auto* boutons = new QHBoxLayout();
  const auto bouton2 = [this, boutons](TXebsSkinButton*& b, const char* nom, const char* cle) {
    b = new TXebsSkinButton(Client());
    b->setObjectName(VersQString(nom));
    b->SetCaption(T(cle));
    boutons->addWidget(b);
  };
  CBAvecTraces = new TXeSkinCheckBox(Client());
  CBAvecTraces->setObjectName(QStringLiteral("CBAvecTraces"));
  CBAvecTraces->SetCaption(T("FicImportSconetAvecTraces"));
  CBAvecTraces->hide();
  bouton2(BtnAssociation, "BtnAssociation", "FicImportSconetValider");
  bouton2(BtnReinit, "BtnReinit", "FicImportSconetReinitialiser");
  boutons->addWidget(CBAvecTraces);
  boutons->addStretch(1);
  bouton2(BtnAnnuler, "BtnAnnuler", "FicImportSconetAnnuler");
  bouton2(BoutonCharger, "BoutonCharger", "FicImportSconetConstruire");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  colonne->addLayout(boutons);

  connect(BtnParent, &QToolButton::clicked, this, [this] { BtnParentClick(); });
  connect(BtnPrec, &QToolButton::clicked, this, [this] { BtnPrecClick(); });
  connect(BtnAffichage, &QToolButton::clicked, this, [this] { BtnAffichageClick(); });
  connect(ShellComboBox1, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { ShellComboBox1Change(index); });
  connect(BtnAssociation, &QPushButton::clicked, this, [this] { BtnAssociationClick(); });
  connect(BtnReinit, &QPushButton::clicked, this, [this] { BtnReinitClick(); });
  // Only the validation checks the files: cancelling always closes.
  connect(BoutonCharger, &QPushButton::clicked, this, [this] {
    // A refused check leaves the form open, so the user can replace or remove the file concerned.
    if (PeutValider()) SetModalResult(mrOk);
  });

  // Nothing is selected yet, and there is no earlier folder to go back to.
  BtnAssociation->setEnabled(false);
  BtnPrec->setEnabled(false);
  // The form took its first skin before it had controls.
  OnPostInitSkinData = [this] { XeSkinFormArrondiePostInitSkinData(); };
  XeSkinFormArrondiePostInitSkinData();
  RafraichirTableau();
  // The 12 pixels are the left and right margins of 6 set at the top. The height can be asked for
  // only now that every control is in the layout.
  SetClientSize(ListFichiers->width() + 12, Client()->sizeHint().height());
}

void TFicheImportSconet::keyPressEvent(QKeyEvent* e) { TXeSkinFormArrondie::keyPressEvent(e); }

void TFicheImportSconet::Message(const std::string& texte, const std::string& titre) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, {mdbOk});
}

// --- The file kinds of the rows ----------------------------------------------------------

TFichierXMLSconet* TFicheImportSconet::FichierDeLigne(int ligne) const {
  // The result points into the caller's list and is not owned here. Out-of-range rows give null,
  // which lets callers pass -1 for the title row or for no row at all.
  if (!Fichiers || ligne < 0 || ligne >= NombreLignes) return nullptr;
  for (const auto& f : *Fichiers)
    if (auto* s = dynamic_cast<TFichierXMLSconet*>(f.get());
        s && Lignes()[static_cast<std::size_t>(ligne)].EstDuGenre(s))
      return s;
  return nullptr;
}

TFichierXMLSconet* TFicheImportSconet::FichierDeRacine(const std::string& racine) const {
  // The root node name must match exactly, including case; null means that no file of the list has
  // that root or that it is not a SCONET one.
  if (!Fichiers) return nullptr;
  for (const auto& f : *Fichiers)
    if (f->NoeudRacine == racine) return dynamic_cast<TFichierXMLSconet*>(f.get());
  return nullptr;
}

// --- Showing ------------------------------------------------------------------------------

void TFicheImportSconet::XeSkinFormArrondieShow() {
  // Reads Mode and the file list, so Executer sets them before calling this.
  SetCaption(T(Mode == 1 ? "FicImportSconetTitreMiseAJour" : "FicImportSconetTitreImport"));
  BoutonCharger->SetCaption(T(Mode == 1 ? "FicImportSconetMettreAJour" : "FicImportSconetImporter"));
  // Null asks for no messages: opening the form only brings the buttons and colours into line with
  // files that may already be chosen.
  VerifierCoherence(nullptr);
  ShellListView1Change();
}

void TFicheImportSconet::XeSkinFormArrondiePostInitSkinData() {
  // Its bar, selection and selection border in the form's colour set.
  if (PopupAffichage) PopupAffichage->SetXeSkinData(SkinEffectif());
}

// --- Browsing -----------------------------------------------------------------------------

QAbstractItemView* TFicheImportSconet::VueCourante() const {
  return affichage_ == 3 ? static_cast<QAbstractItemView*>(ShellListView1Details)
                         : static_cast<QAbstractItemView*>(ShellListView1);
}

// The combo box, the parent and previous buttons, a double click and Executer all change folder
// through here, which keeps the views, the history and the combo box in step.
void TFicheImportSconet::OuvrirDossier(const std::string& dossier) {
  const QModelIndex racine = modele_->setRootPath(VersQString(dossier));
  ShellListView1->setRootIndex(racine);
  // The hidden view follows too, so that changing the display keeps the same folder.
  ShellListView1Details->setRootIndex(racine);
  // One call clears both views, as they share the selection model.
  ShellListView1->clearSelection();
  MemoriserDossier(dossier);
}

std::string TFicheImportSconet::DossierCourant() const { return DepuisQString(modele_->rootPath()); }

// Lists the folder and its ancestors from the top down. For /home/eleves the loop collects
// /home/eleves, /home and /, and the reversed walk adds / first.
void TFicheImportSconet::RemplirCombo(const std::string& dossier) {
  ShellComboBox1->clear();
  std::filesystem::path p = Chemin(dossier);
  std::vector<std::filesystem::path> niveaux;
  for (; !p.empty(); p = p.parent_path()) {
    niveaux.push_back(p);
    // A root is its own parent, so the empty-path test alone would never end the loop.
    if (p == p.parent_path()) break;
  }
  for (auto i = niveaux.rbegin(); i != niveaux.rend(); ++i)
    ShellComboBox1->addItem(VersQString(FIO::DepuisChemin(*i)));
  // The current folder is the last item. Setting it here does not reopen the folder, because Qt
  // emits activated only for a choice made by the user.
  ShellComboBox1->setCurrentIndex(ShellComboBox1->count() - 1);
}

void TFicheImportSconet::MemoriserDossier(const std::string& dossier) {
  // The last entry of Historique is the folder on screen. Going back has already adjusted the
  // list, so nothing is recorded then.
  if (!EnNavigation) {
    // Reopening the current folder replaces its entry, so the previous button does not lead to the
    // same place.
    if (!Historique.empty() && Historique.back() == dossier) Historique.pop_back();
    Historique.push_back(dossier);
  }
  RemplirCombo(dossier);
  // A single entry is the current folder itself, which leaves nowhere to go back to.
  BtnPrec->setEnabled(Historique.size() > 1);
  const std::filesystem::path p = Chemin(dossier);
  // A root has a parent path equal to itself, so both tests are needed to disable the button
  // there.
  BtnParent->setEnabled(p.has_parent_path() && p.parent_path() != p);
}

void TFicheImportSconet::ShellComboBox1Change(int index) {
  BtnAssociation->setEnabled(false);
  // Each item holds a complete path, so its text can be opened directly.
  if (index >= 0) OuvrirDossier(DepuisQString(ShellComboBox1->itemText(index)));
}

void TFicheImportSconet::BtnParentClick() {
  BtnAssociation->setEnabled(false);
  const std::filesystem::path p = Chemin(DossierCourant());
  if (p.has_parent_path() && p.parent_path() != p) OuvrirDossier(FIO::DepuisChemin(p.parent_path()));
}

void TFicheImportSconet::BtnPrecClick() {
  BtnAssociation->setEnabled(false);
  if (Historique.size() <= 1) return;
  // Drops the current folder to uncover the one before. From A, B, C it removes C and opens B,
  // leaving A, B; C cannot be reached again by this button.
  Historique.pop_back();
  // Stops MemoriserDossier from changing Historique during the call. It also keeps the argument
  // valid, since OuvrirDossier receives a reference to the last entry, which a pop would destroy.
  EnNavigation = true;
  OuvrirDossier(Historique.back());
  EnNavigation = false;
}

void TFicheImportSconet::BtnAffichageClick() {
  PopupAffichage->popup(BtnAffichage->mapToGlobal(QPoint(0, BtnAffichage->height())));
}

void TFicheImportSconet::ChoisirAffichage(int style) {
  if (style < 0 || style > 3) return;
  affichage_ = style;
  // Checking an action by code does not emit triggered, so this does not call the method again.
  groupeAffichage_->actions()[style]->setChecked(true);
  ShellListView1Details->setVisible(style == 3);
  ShellListView1->setVisible(style != 3);
  if (style == 0) {
    ShellListView1->setViewMode(QListView::IconMode);
    ShellListView1->setIconSize(QSize(48, 48));
  } else if (style == 1) {
    ShellListView1->setViewMode(QListView::IconMode);
    ShellListView1->setIconSize(QSize(32, 32));
  } else {
    // Style 3 comes here as well, but then this view is hidden and the details view is shown.
    ShellListView1->setViewMode(QListView::ListMode);
    ShellListView1->setIconSize(QSize(16, 16));
  }
  if (style == 3) {
    // The name takes three quarters of the list, the rest the other columns.
    const int l = PanelListView->width();
    // For a panel 600 pixels wide the name column gets 450.
    ShellListView1Details->setColumnWidth(0, l * 3 / 4);
  }
}

std::vector<std::string> TFicheImportSconet::ElementsSelectionnes() const {
  QModelIndexList lignes = ShellListView1->selectionModel()->selectedRows(0);
  // Qt promises no order for the selection. Sorting by row makes the files be taken from top to
  // bottom, so of two files of the same kind the lower one is kept.
  std::sort(lignes.begin(), lignes.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<std::string> chemins;
  for (const QModelIndex& i : lignes) chemins.push_back(DepuisQString(modele_->filePath(i)));
  return chemins;
}

void TFicheImportSconet::ActualiserAssociation(const std::vector<std::string>& elements) {
  bool actif = false;
  for (const std::string& e : elements) {
    const std::string extension = Majuscules(FIO::Extension(e));
    // One usable file is enough: a selection of a folder, a text file and an XML file enables the
    // button, and AjouterFichiers skips the first two. The extension is compared without regard to
    // case.
    actif = actif || ((extension == ".XML" || extension == ".ZIP") && FichierExiste(e));
  }
  BtnAssociation->setEnabled(actif);
}

void TFicheImportSconet::ShellListView1Change() { ActualiserAssociation(ElementsSelectionnes()); }

void TFicheImportSconet::ShellListView1DblClick() {
  // The button's state already tells whether the selection holds a usable file.
  if (BtnAssociation->isEnabled()) BtnAssociationClick();
}

// --- Adding the selected files ------------------------------------------------------------

void TFicheImportSconet::BtnAssociationClick() { AjouterFichiers(ElementsSelectionnes()); }

// Assigns each usable element to the file object of its kind, then checks the whole set once at
// the end. A later file of the same kind replaces the earlier one.
void TFicheImportSconet::AjouterFichiers(const std::vector<std::string>& elements) {
  std::string messages;
  bool reconnu = false;
  if (!Fichiers) return;
  // The try surrounds the whole loop: an exception ends it, files already assigned stay assigned,
  // and the remaining elements are not examined.
  try {
    for (const std::string& element : elements) {
      const std::string extension = Majuscules(FIO::Extension(element));
      if (extension != ".XML" && extension != ".ZIP") continue;
      // A copy, because Decompresser replaces it with the extracted file's path while element
      // keeps the path the user picked.
      std::string chemin = element;
      if (extension == ".ZIP" && !Decompresser(chemin)) continue;
      std::string message;
      TInfosFichierSconet infos;
      // A file that cannot be identified gets its own message at once, and the loop goes on with
      // the next.
      if (!TBaseDbXMLSconet::TrouverInfos(chemin, *Fichiers, nullptr, message, infos)) {
        Message(message, T("FicImportSconetTraitementImpossible"));
        continue;
      }
      TFichierXMLSconet* f = FichierDeRacine(infos.NoeudRacine);
      if (!f) continue;
      // Set before the address check, so that a file refused there still reaches the message at
      // the end.
      reconnu = true;
      if (f->AdressesObligatoires && !infos.AvecAdresses) {
        // Assigned and not appended, so several files without addresses produce the sentence once.
        messages = T("FicImportSconetAdressesResponsables");
        continue;
      }
      f->Chemin = chemin;
      // Kept for display: for an archive the table shows the archive's name, while the import
      // reads Chemin.
      f->CheminOrigine = element;
      f->DateExport = infos.DateExport;
      f->UAJ = infos.UAJ;
      // The establishments file is shown but never used.
      f->Selectionne = infos.NoeudRacine != "BEE_ETABLISSEMENTS";
    }
  } catch (const std::exception&) {
    Message(T("FicImportSconetXMLNonValide"), "");
  }
  RafraichirTableau();
  if (!reconnu) return;
  // Adds its own sentences to those gathered above, so the user gets a single message box.
  VerifierCoherence(&messages);
  if (!messages.empty()) Message(messages, T("FicImportSconetFichiersIncorrects"));
}

// A folder set by DefinirDossierTemporaire comes first; otherwise the path is built under the
// user's XDG cache folder. Nothing is created here: Decompresser makes the folders when it needs
// them.
std::string FicImportSconet::DossierTemporaire() {
  if (!DossierTemporaireDefini().empty()) return DossierTemporaireDefini();
  const std::string cache = FIO::DossierXdg("XDG_CACHE_HOME", ".cache");
  return FIO::JoindreChemin(FIO::JoindreChemin(cache, "corvane"), "Temp");
}

void FicImportSconet::DefinirDossierTemporaire(const std::string& dossier) {
  // An empty string brings the default folder back.
  DossierTemporaireDefini() = dossier;
}

// Extracts the archive's single XML file and replaces chemin with its path. On false, chemin is
// unchanged: a damaged or refused archive has been reported to the user, while one that does not
// hold exactly one XML file is passed over silently.
bool TFicheImportSconet::Decompresser(std::string& chemin) {
  int code = 0;
  // ZIP_CHECKCONS makes libzip test the archive's structure on opening, so many damaged files fail
  // here before anything is written.
  zip_t* z = zip_open(PagesDeCode::AnsiVersUtf8(chemin).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  // Common exit for failures. It holds z by reference, so it also works when the opening failed
  // and z is null, and it returns false so that callers can return its result directly.
  const auto corrompu = [this, &z] {
    if (z) zip_discard(z);
    z = nullptr;
    GaugeDecompression->hide();
    Message(T("FicImportSconetZipCorrompu"), T("FicImportSconetTraitementImpossibleZip"));
    return false;
  };
  if (!z) return corrompu();
  zip_stat_t st;
  zip_stat_init(&st);
  // The fields of st mean something only when their flag is present in valid, hence the test
  // before the name is read. An archive with no entry, or with two, stops here.
  if (zip_get_num_entries(z, 0) != 1 || zip_stat_index(z, 0, ZIP_FL_ENC_GUESS, &st) != 0 ||
      !(st.valid & ZIP_STAT_NAME)) {
    zip_discard(z);
    return false;
  }
  // The name belongs to the open archive, so a converted copy is taken before any discard.
  const std::string nom = PagesDeCode::Utf8VersAnsi(st.name);
  if (Majuscules(FIO::Extension(nom)) != ".XML") {
    zip_discard(z);
    return false;
  }
  // An item named to climb out of the folder, or declaring more than the cap, is no export.
  if (NomQuiRemonte(nom) || ((st.valid & ZIP_STAT_SIZE) && st.size > WinCompactage::TailleMaximale))
    return corrompu();
  // Each extraction has its own folder. Two archives can then both yield the same file name
  // without overwriting each other, and a failure can delete the whole folder.
  const std::string uuid = DepuisQString(QUuid::createUuid().toString(QUuid::WithoutBraces));
  const std::string dossier = FIO::JoindreChemin(FicImportSconet::DossierTemporaire(), uuid);
  if (uuid.empty() || !FIO::CreerRepertoires(dossier)) return corrompu();
  // The program's own name for the item, in the new folder only.
  const std::string extrait = FIO::JoindreChemin(dossier, "Fichier.xml");
  GaugeDecompression->SetValue(0);
  GaugeDecompression->show();
  zip_file_t* item = zip_fopen_index(z, 0, 0);
  bool bon = item != nullptr;
  if (bon) {
    std::ofstream sortie(Chemin(extrait), std::ios::binary);
    std::vector<char> tampon(1 << 16);
    std::uint64_t total = 0;
    // The loop does not start when the output file could not be opened, and bon then leads to the
    // cleanup below.
    for (bon = static_cast<bool>(sortie); bon;) {
      const zip_int64_t lus = zip_fread(item, tampon.data(), tampon.size());
      if (lus <= 0) {
        // libzip returns 0 at the end of the item and a negative value on a read error.
        bon = lus == 0;
        break;
      }
      total += static_cast<std::uint64_t>(lus);
      // The bytes are counted as they come, because the declared size can be absent or differ from
      // the real content.
      if (total > WinCompactage::TailleMaximale) {
        bon = false;
        break;
      }
      sortie.write(tampon.data(), static_cast<std::streamsize>(lus));
      if ((st.valid & ZIP_STAT_SIZE) && st.size > 0)
        GaugeDecompression->SetValue(static_cast<std::int32_t>(std::min<std::uint64_t>(100, total * 100 / st.size)));
      // A failed write, as on a full disk, ends the loop.
      bon = static_cast<bool>(sortie);
    }
    // The end of the item checks its checksum.
    if (zip_fclose(item) != 0) bon = false;
  }
  if (!bon) {
    std::error_code e;
    // The output stream was closed at the end of the block above. The error code keeps a failed
    // removal from throwing and hiding the message.
    std::filesystem::remove_all(Chemin(dossier), e);
    return corrompu();
  }
  zip_discard(z);
  GaugeDecompression->hide();
  if (!FichierExiste(extrait)) return false;
  // Only a successful extraction is registered with the base, since a failed one has already
  // removed its folder.
  if (Base) Base->AjouterDossierTemporaire(dossier);
  chemin = extrait;
  return true;
}

// --- Coherence, clearing, closing ---------------------------------------------------------

void TFicheImportSconet::VerifierCoherence(std::string* messages) {
  // Recomputes everything from the file list, so it must be called after each change of
  // Selectionne. With messages null it only updates the state; otherwise it appends the
  // explanations.
  const TFichierXMLSconet* eleves = FichierDeLigne(LigneEleves);
  const bool avecEleves = eleves && eleves->Selectionne;
  // A set of bits: 1 when the UAJs differ, 2 when the export dates differ, so 3 means both.
  // CouleurCellule reads it to colour the columns.
  Incoherences = 0;
  bool premier = true;
  std::string uaj;
  TDateTime date = 0;
  bool unChoisi = false;
  if (Fichiers)
    for (const auto& f : *Fichiers) {
      auto* s = dynamic_cast<const TFichierXMLSconet*>(f.get());
      if (!s || !s->Selectionne) continue;
      unChoisi = true;
      // Kinds not bound to the school are left out of the comparison, though they still count as
      // chosen.
      if (!s->MemeEtablissement) continue;
      // The first file compared is the reference for the others. Dates of 4, 4 and 5 May under one
      // UAJ give 2, and UAJs that differ only in case are equal.
      if (premier) {
        uaj = Majuscules(s->UAJ);
        date = s->DateExport;
        premier = false;
        continue;
      }
      if (Majuscules(s->UAJ) != uaj) Incoherences |= 1;
      if (s->DateExport != date) Incoherences |= 2;
    }
  if (messages && Incoherences != 0) {
    // Separates these sentences from the text the caller has already gathered.
    if (!messages->empty()) *messages += "\n";
    if (Incoherences & 1) *messages += T("FicImportSconetMemeEtablissement") + "\n";
    if (Incoherences & 2) *messages += T("FicImportSconetMemeDate") + "\n";
  }
  // The students file is the only one required; the others are optional but must agree.
  BoutonCharger->setEnabled(avecEleves && Incoherences == 0);
  BtnReinit->setEnabled(unChoisi);
  // The dates and UAJs in red or black as the incoherences now say.
  RafraichirTableau();
}

void TFicheImportSconet::BtnReinitClick() {
  // Clears every row, including a file that is shown without being selected. The old date and UAJ
  // remain in the object, but LignesCellule hides them once the path is empty.
  for (int l = 0; l < NombreLignes; ++l)
    if (TFichierXMLSconet* f = FichierDeLigne(l)) {
      f->Selectionne = false;
      f->Chemin.clear();
      f->CheminOrigine.clear();
    }
  VerifierCoherence(nullptr);
}

bool TFicheImportSconet::ListFichiersSurRequeteSuppression(int ligne) {
  const TFichierXMLSconet* f = FichierDeLigne(ligne);
  // The deletion callback receives no row, so the one accepted here is kept for
  // ListFichiersSurSuppression; -1 means that nothing can be deleted.
  LigneASupprimer = f && f->Selectionne ? ligne : -1;
  return LigneASupprimer >= 0;
}

void TFicheImportSconet::ListFichiersSurSuppression() {
  if (TFichierXMLSconet* f = FichierDeLigne(LigneASupprimer)) {
    f->Selectionne = false;
    f->Chemin.clear();
    f->CheminOrigine.clear();
  }
  // Forgets the row so that it serves for one deletion only.
  LigneASupprimer = -1;
  VerifierCoherence(nullptr);
}

// Checks the disk again at validation, since a file may have been moved or deleted after it was
// chosen. Only the first absent file is reported.
bool TFicheImportSconet::PeutValider() {
  for (int l = 0; l < NombreLignes; ++l) {
    const TFichierXMLSconet* f = FichierDeLigne(l);
    if (f && f->Selectionne && !FichierExiste(f->Chemin)) {
      Message(Format(T("FicImportSconetFichierAbsent"), f->Chemin),
              T("FicImportSconetTraitementImpossible"));
      return false;
    }
  }
  return true;
}

// --- The table ------------------------------------------------------------------------------

std::vector<std::string> TFicheImportSconet::LignesCellule(int ligne, int colonne) const {
  if (ligne < 0 || ligne >= NombreLignes) return {};
  const TLigne& l = Lignes()[static_cast<std::size_t>(ligne)];
  const TFichierXMLSconet* f = FichierDeLigne(ligne);
  // The path test is for the establishments file, which AjouterFichiers stores without selecting
  // it.
  const bool montre = f && (f->Selectionne || !f->Chemin.empty());
  // Columns 0, 4 and 5 come from the fixed row descriptions, and columns 1 to 3 from the assigned
  // file.
  switch (colonne) {
    case 0: return l.Format;
    case 1: return montre ? std::vector<std::string>{FIO::NomSeul(f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine)} : std::vector<std::string>{};
    case 2:
      // A date of 0 means none and leaves the cell empty.
      return montre && f->MemeEtablissement && f->DateExport != 0
                 ? std::vector<std::string>{FormatDateTime("dd/mm/yyyy", f->DateExport)}
                 : std::vector<std::string>{};
    case 3:
      return montre && f->MemeEtablissement ? std::vector<std::string>{f->UAJ} : std::vector<std::string>{};
    case 4: return l.Donnees;
    case 5: return l.Lies;
    default: return {};
  }
}

QColor TFicheImportSconet::CouleurCellule(int ligne, int colonne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ligne);
  const bool choisi = f && f->Selectionne;
  // The colour depends on the whole set, not on the row: one differing date turns the entire
  // column red.
  if (colonne == 2) return (Incoherences & 2) ? Rouge : Noir;
  if (colonne == 3) return (Incoherences & 1) ? Rouge : Noir;
  if (colonne != 4) return Noir;
  if (!choisi) return Gris;
  if (ligne == LigneResponsables) {
    const TFichierXMLSconet* eleves = FichierDeLigne(LigneEleves);
    // A selected parents file shows its data in red until a students file is selected too.
    return eleves && eleves->Selectionne ? Noir : Rouge;
  }
  return Noir;
}

QColor TFicheImportSconet::FondCellule(int ligne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ligne);
  if (f && f->Selectionne) return Blanc;
  return VersQColor(TXeSkinListe::CouleurSecondaireListe(ListFichiers));
}

void TFicheImportSconet::DessinerCellule(TZemCustomList& l, int ligne, int colonne, const QRect& r) {
  TCanevas& cv = l.Canvas();
  const QColor fond = FondCellule(ligne);
  cv.CouleurPinceau = DepuisQColor(fond);
  // Painted before the early return, so that a cell without text still gets the row's background.
  cv.RemplirRect(r);
  const std::vector<std::string> lignes = LignesCellule(ligne, colonne);
  if (lignes.empty()) return;
  // The lines share the row's height equally; the kind's name is bold.
  const QColor texte = CouleurCellule(ligne, colonne);
  const QFont avant = cv.Police;
  cv.CouleurPolice = DepuisQColor(texte);
  const int n = static_cast<int>(lignes.size());
  for (int k = 0; k < n; ++k) {
    // Each height is the difference between two rounded limits, so no pixel is lost or drawn
    // twice. In a cell of 53 pixels with three lines, the limits 0, 17, 35 and 53 give heights of
    // 17, 18 and 18.
    const QRect part(r.left(), r.top() + r.height() * k / n, r.width(), r.height() * (k + 1) / n - r.height() * k / n);
    cv.Police.setBold(colonne == 0 && k == 0);
    cv.EcrireTexteCelluleSansFond(part, 3, 0, lignes[static_cast<std::size_t>(k)], DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  // The list's canvas also serves the other cells, so the bold setting must not stay behind.
  cv.Police = avant;
}

void TFicheImportSconet::RafraichirTableau() {
  if (ListFichiers) ListFichiers->Invalider();
}

std::string TFicheImportSconet::ListFichiersSurAccederInfoFantome(int ligne) const {
  // For the title row this asks for row -1, which gives null and therefore an empty text.
  const TFichierXMLSconet* f = FichierDeLigne(ligne - 1);
  return f && f->Selectionne ? FIO::NomSeul(f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine) : std::string();
}

std::string TFicheImportSconet::ListFichiersSurAccederHint(int colonne, int ligne) const {
  const TFichierXMLSconet* f = FichierDeLigne(ligne - 1);
  if (colonne == 2 && f && f->Selectionne) return f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine;
  if (colonne == 3 && ligne - 1 == LigneResponsables) return T("FicImportSconetHintResponsables");
  return {};
}

// --- The entry point --------------------------------------------------------------------

bool TFicheImportSconet::Executer(TBaseDbXMLSconet& base,
                                  std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                  std::uint8_t mode, bool& traces, const std::string& dossier) {
  // The form lives on the stack and borrows base and fichiers, which is enough because ShowModal
  // returns before they can go away.
  TFicheImportSconet fiche(FenetreDeRattachement());
  // The program's skin, where the program's application object is there.
  if (auto* application = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()))
    application->HabillerControle(&fiche, 1);
  fiche.Mode = mode;
  // The form works directly on the caller's files, so changes made before a cancellation stay in
  // them; the return value tells whether to use them.
  fiche.Fichiers = &fichiers;
  fiche.Base = &base;
  std::error_code e;
  // A folder that is empty, absent or unreadable is replaced by the user's home folder.
  fiche.OuvrirDossier(!dossier.empty() && std::filesystem::is_directory(Chemin(dossier), e)
                          ? dossier
                          : FIO::DossierPersonnel());
  fiche.CBAvecTraces->SetCheckedSansNotification(traces);
  fiche.XeSkinFormArrondieShow();
  const bool accepte = fiche.ShowModal() == mrOk;
  // Read back whatever the answer, so traces is updated even on a cancellation.
  traces = fiche.CBAvecTraces->Checked();
  return accepte;
}

namespace FicImportSconet {

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Must run after BaseDbXMLSconetZEM::Initialiser, which empties Services.
  BaseDbXMLSconetZEM::Services.ChoisirFichiers = [](TBaseDbXMLSconetZEM& base,
                                                    std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                                    const std::string& dossier) {
    bool traces = base.Journal;
    return TFicheImportSconet::Executer(base, fichiers, base.Mode, traces, dossier);
  };
  // Fichier › SCONET / STS: tag 1 imports the new students, tag 2 updates
  // the students' data; the current list shows the result.
  WinCommandesMenus::DefinirOperation("TBaseDbXMLSconetZEM.Importer", [](std::int32_t tag) {
    // A new base for each command, so no establishment or student list survives from an earlier
    // import.
    TBaseDbXMLSconetZEM base;
    // Tag 2 becomes mode 1 and any other tag mode 0, set before Importer because the dialog's
    // title and the tables to empty depend on it.
    base.DefinirMode(tag == 2 ? 1 : 0);
    bool abandon = false;
    base.Importer(abandon);
    WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  });
}

void Finaliser() {
  WinCommandesMenus::DefinirOperation("TBaseDbXMLSconetZEM.Importer", {});
  // From here on the base's ChoisirFichiers answers false, as it does before a dialog is
  // installed.
  BaseDbXMLSconetZEM::Services.ChoisirFichiers = nullptr;
  // Forgets the chosen folder path; nothing is deleted on disk.
  DossierTemporaireDefini().clear();
}

}  // namespace FicImportSconet

}  // namespace zem
