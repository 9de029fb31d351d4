/*
 * Searches a folder tree for base files and lets the user open, rename or delete what was found.
 * The search button turns the two combo boxes into a pattern and a start folder, then hands over
 * to WinRech, which reports files and folders through callbacks while it runs and is asked to stop
 * through its ArretDemande flag. Results live in two places, the rows of the tree and WinRech's
 * own list, from which a header click refills the tree, so a rename or a deletion has to update
 * both. Two flags guard the window: remplissage_ marks changes made by the code itself,
 * enRecherche_ a running search.
 */
#include "ui/store/FicRech.h"

#include <fcntl.h>
#include <stdio.h>

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStorageInfo>

#include <cerrno>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// The constructor builds the FicRechComboRech keys from the numbers 1 to 4, so a further pattern
// also needs its loop extended. The texts that start with a space are glued behind a number by
// AfficherCompteurs.
const Traduction::TTexte TextesFicRech[] = {
    {"FicRechRechercheDeFichiers", "Recherche de fichiers"},
    {"FicRechCaption", "Rechercher une base - "},
    {"FicRechNom", "Nom du fichier :"},
    {"FicRechRechercherDans", "Rechercher dans :"},
    {"FicRechResultats", "Résultats :"},
    {"FicRechBtnRechercher", "&Rechercher"},
    {"FicRechBtnArreter", "&Arrêter"},
    {"FicRechBtnAnnuler", "A&nnuler"},
    {"FicRechBtnOuvrirFichierSelectionner", "&Ouvrir le fichier sélectionné"},
    {"FicRechListeNom", "Nom"},
    {"FicRechListeDansLeDossier", "Dans le dossier"},
    {"FicRechListeTaille", "Taille"},
    {"FicRechListeModifie", "Modifié le"},
    {"FicRechComboRech1", "*.ZEM"},
    {"FicRechComboRech2", "*.BAK"},
    {"FicRechComboRech3", "*.Tmp"},
    {"FicRechComboRech4", "*.arch"},
    {"FicRechFichiersTrouves", " fichier(s) trouvé(s) dans "},
    {"FicRechDossiersParcourus", " dossier(s) parcouru(s)"},
    {"FicRechDossiersParcourusStop", " dossier(s) parcouru(s) - recherche arrêtée"},
    {"FicRechEcraser", "Voulez-vous supprimer ce fichier ?"},
    {"FicRechRenommer", "Voulez-vous renommer le fichier"},
    {"FicRechPar", "en"},
    {"FicRechErreurRenommage",
     "Le fichier n'a pas pu être renommé : un fichier de ce nom existe peut-être déjà, ou le "
     "nom n'est pas valable."},
};

// The order must match the header labels set in the constructor, and also WinRech's sort keys,
// which are these numbers plus one.
constexpr int ColonneNom = 0, ColonneDossier = 1, ColonneTaille = 2, ColonneDate = 3;
// The folder of a row, and its name as it is on disk (the caption may be
// being edited).
constexpr int RoleDossier = Qt::UserRole;
// Both roles are stored on the name column, and that is where CheminDe and the handlers look for
// them.
constexpr int RoleNom = Qt::UserRole + 1;

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

std::string TexteDate(TDateTime date) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", date); }

// Renames a file, never over another one.
bool RenommerSansRemplacer(const std::string& ancien, const std::string& nouveau) {
  // RENAME_NOREPLACE makes the test and the rename a single step in the kernel, so a file that
  // appears in between is not overwritten. The call also fails, and gives false, on a file system
  // that does not support the flag. Names are held in the ANSI code page here and converted to
  // UTF-8 for the system.
  return ::renameat2(AT_FDCWD, PagesDeCode::AnsiVersUtf8(ancien).c_str(), AT_FDCWD,
                     PagesDeCode::AnsiVersUtf8(nouveau).c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

// Builds the controls, then fills in the starting values, and connects the signals last.
TRechercheFichiers::TRechercheFichiers(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("RechercheFichiers"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  constexpr int Largeur = 640;
  LabelNom = Label(c, "LabelNom", T("FicRechNom"), QRect(12, 12, 130, 20));
  ComboRech = new QComboBox(c);
  ComboRech->setObjectName(QStringLiteral("ComboRech"));
  ComboRech->setEditable(true);
  ComboRech->setGeometry(150, 10, 300, 24);
  LabelRechercherDans =
      Label(c, "LabelRechercherDans", T("FicRechRechercherDans"), QRect(12, 42, 130, 20));
  Lecteur = new QComboBox(c);
  Lecteur->setObjectName(QStringLiteral("Lecteur"));
  Lecteur->setGeometry(150, 40, 300, 24);
  Rechercher = Bouton(c, "Rechercher", T("FicRechBtnRechercher"), mrNone, QRect(470, 10, 158, 25));
  Arreter = Bouton(c, "Arreter", T("FicRechBtnArreter"), mrNone, QRect(470, 40, 158, 25));
  Annuler = Bouton(c, "Annuler", T("FicRechBtnAnnuler"), mrCancel, QRect(470, 70, 158, 25));
  Annuler->Cancel = true;
  LabelResultats = Label(c, "LabelResultats", T("FicRechResultats"), QRect(12, 80, 200, 20));
  ListeRecherche = new QTreeWidget(c);
  ListeRecherche->setObjectName(QStringLiteral("ListeRecherche"));
  ListeRecherche->setGeometry(12, 102, Largeur - 24, 300);
  ListeRecherche->setRootIsDecorated(false);
  ListeRecherche->setUniformRowHeights(true);
  ListeRecherche->setIconSize(QSize(16, 16));
  ListeRecherche->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::SelectedClicked);
  ListeRecherche->setHeaderLabels(
      {VersQString(T("FicRechListeNom")), VersQString(T("FicRechListeDansLeDossier")),
       VersQString(T("FicRechListeTaille")), VersQString(T("FicRechListeModifie"))});
  // The date and size columns take 175 pixels, and 20 more are left spare. The rest is split two
  // thirds to the folder and one third to the name: a viewport of 615 leaves 420, so 280 and 140.
  const int w = ListeRecherche->viewport()->width();
  ListeRecherche->setColumnWidth(ColonneDate, 105);
  ListeRecherche->setColumnWidth(ColonneTaille, 70);
  ListeRecherche->setColumnWidth(ColonneDossier, (w - 195) * 2 / 3);
  ListeRecherche->setColumnWidth(ColonneNom, (w - 195) / 3);
  // Delete is consumed here and goes to the deletion handler. Other keys return false and reach
  // the tree as usual, including the one that starts editing a name.
  ListeRecherche->installEventFilter(new TFiltre(this, [this](QObject*, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche != Qt::Key_Delete) return false;
    ListeRechercheKeyDown(touche);
    return true;
  }));
  PanelTrouve = Label(c, "PanelTrouve", "", QRect(12, 408, Largeur - 200, 20));
  OuvrirFichier = Bouton(c, "OuvrirFichier", T("FicRechBtnOuvrirFichierSelectionner"), mrNone,
                         QRect(Largeur - 232, 406, 220, 25));
  SetClientSize(Largeur, 440);

  // FormCreate.
  Arreter->setEnabled(false);
  OuvrirFichier->setEnabled(false);
  ComboRech->setEditText(QStringLiteral("*.ZEM"));
  for (int i = 1; i <= 4; ++i)
    ComboRech->addItem(VersQString(T("FicRechComboRech" + std::to_string(i))));
  ComboRech->setCurrentIndex(0);
  // The personal folder comes first, which makes it the default place to search when there is one.
  const std::string personnel = FIO::DossierPersonnel();
  if (!personnel.empty()) Lecteur->addItem(VersQString(personnel));
  // Volumes that are not ready are left out, and findText keeps a root path from being listed
  // twice.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && Lecteur->findText(volume.rootPath()) < 0)
      Lecteur->addItem(volume.rootPath());
  AfficheLeTitre();

  // Connected only now so that filling the combo boxes above does not run the change handlers; the
  // title was set once by hand instead.
  connect(Rechercher, &QAbstractButton::clicked, this, &TRechercheFichiers::RechercherClick);
  connect(Arreter, &QAbstractButton::clicked, this, &TRechercheFichiers::ArreterClick);
  connect(OuvrirFichier, &QAbstractButton::clicked, this, &TRechercheFichiers::OuvrirFichierClick);
  connect(ListeRecherche, &QTreeWidget::itemDoubleClicked, this,
          &TRechercheFichiers::OuvrirFichierClick);
  // Both signals are needed: moving with the arrow keys makes no click, and clicking the row that
  // is already current makes no change.
  connect(ListeRecherche, &QTreeWidget::itemClicked, this,
          &TRechercheFichiers::ListeRechercheClick);
  connect(ListeRecherche, &QTreeWidget::currentItemChanged, this,
          &TRechercheFichiers::ListeRechercheClick);
  connect(ListeRecherche->header(), &QHeaderView::sectionClicked, this,
          &TRechercheFichiers::ListeRechercheColumnClick);
  connect(ListeRecherche, &QTreeWidget::itemChanged, this,
          &TRechercheFichiers::ListeRechercheEdited);
  connect(ComboRech, &QComboBox::editTextChanged, this, &TRechercheFichiers::ComboRechChange);
  connect(Lecteur, &QComboBox::currentIndexChanged, this, &TRechercheFichiers::LecteurChange);
}

// The results belong to WinRech, not to this object, so they would outlive the window if they were
// not released here.
TRechercheFichiers::~TRechercheFichiers() { WinRech::DetruireResultats(); }

std::string TRechercheFichiers::DossierLecteur() const {
  return DepuisQString(Lecteur->currentText());
}

void TRechercheFichiers::AfficheLeTitre() {
  std::string dossier = DossierLecteur();
  // Testing for empty first matters, as back() on an empty string is undefined. A separator is
  // added only where it is missing: "/home" becomes "/home/", while "/" stays as it is.
  if (dossier.empty() || dossier.back() != FIO::Separateur) dossier += FIO::Separateur;
  FicRech::Titre = dossier + DepuisQString(ComboRech->currentText());
  SetCaption(T("FicRechCaption") + FicRech::Titre);
}

void TRechercheFichiers::RechercherClick() {
  // The pattern: "*" unless the name typed holds one of the base files' extensions.
  std::string champ = DepuisQString(ComboRech->currentText());
  Modele = WinRech::Modele(champ);
  // Modele may rewrite champ, and the box then shows the result. It is written only when it
  // differs, because setting it runs ComboRechChange.
  if (VersQString(champ) != ComboRech->currentText()) ComboRech->setEditText(VersQString(champ));
  Arreter->setEnabled(true);
  Annuler->setEnabled(false);
  // Has to be lowered before each start: a stop, or simply choosing a row, leaves it raised, and
  // the new search would find it so.
  WinRech::ArretDemande = false;
  OuvrirFichier->setEnabled(false);
  RechercheGenerale(DossierLecteur());
}

// Runs one search from start to end and returns whether it was stopped. The callbacks hold this
// and are used only during the call, so they cannot outlast the window.
bool TRechercheFichiers::RechercheGenerale(const std::string& depart) {
  // The stored results and the rows start again together, so that they describe the same files.
  WinRech::CreerResultats();
  ListeRecherche->clear();
  Rechercher->setEnabled(false);
  // With sorting on, the tree puts each arriving row at its place by name instead of at the end.
  ListeRecherche->setSortingEnabled(true);
  ListeRecherche->sortByColumn(ColonneNom, Qt::AscendingOrder);
  WinRech::TRecherche r;
  r.Modele = Modele;
  r.SurFichier = [this](const std::string& dossier, const TEntreeRecherche& e) {
    AjouterUnFichierALaListe(dossier, e);
  };
  r.SurDossier = [this] { AfficherCompteurs("FicRechDossiersParcourus"); };
  enRecherche_ = true;
  bool arrete = false;
  try {
    arrete = WinRech::RechercheGenerale(depart, r);
  } catch (...) {
    // Lowered on an exception as well, otherwise reject would refuse to close the window from then
    // on.
    enRecherche_ = false;
    throw;
  }
  enRecherche_ = false;
  Annuler->setEnabled(true);
  Arreter->setEnabled(false);
  Rechercher->setEnabled(true);
  // After a complete search the last running count stays on display; only a stopped one needs its
  // wording replaced.
  if (arrete) AfficherCompteurs("FicRechDossiersParcourusStop");
  return arrete;
}

// The key chooses the ending, running or stopped. With 3 files and 120 folders the text reads "3
// fichier(s) trouvé(s) dans 120 dossier(s) parcouru(s)".
void TRechercheFichiers::AfficherCompteurs(const std::string& cleDossiers) {
  PanelTrouve->setText(VersQString(IntToStr(WinRech::FichiersTrouves) +
                                   T("FicRechFichiersTrouves") +
                                   IntToStr(WinRech::DossiersParcourus) + T(cleDossiers)));
}

QTreeWidgetItem* TRechercheFichiers::NouvelleLigne(const std::string& nom,
                                                   const std::string& dossier,
                                                   const std::string& taille, TDateTime date) {
  // Keeps ListeRechercheEdited from taking the filling of a row for a rename by the user. The flag
  // is set to false at the end, not restored, so a caller that had raised it itself would lose its
  // protection.
  remplissage_ = true;
  auto* ligne = new QTreeWidgetItem;
  ligne->setFlags(ligne->flags() | Qt::ItemIsEditable);
  ligne->setText(ColonneNom, VersQString(nom));
  ligne->setText(ColonneDossier, VersQString(dossier));
  ligne->setText(ColonneTaille, VersQString(taille));
  ligne->setTextAlignment(ColonneTaille, Qt::AlignRight | Qt::AlignVCenter);
  ligne->setText(ColonneDate, VersQString(TexteDate(date)));
  ligne->setData(ColonneNom, RoleDossier, VersQString(dossier));
  ligne->setData(ColonneNom, RoleNom, VersQString(nom));
  // One provider is created at the first call and shared by the rows that follow.
  static const QFileIconProvider icones;
  ligne->setIcon(ColonneNom, icones.icon(QFileInfo(VersQString(FIO::JoindreChemin(dossier, nom)))));
  // The tree owns the row from here on; the returned pointer is only borrowed. The texts are set
  // beforehand because a sorted tree places the row by them as it goes in.
  ListeRecherche->addTopLevelItem(ligne);
  remplissage_ = false;
  return ligne;
}

void TRechercheFichiers::AjouterUnFichierALaListe(const std::string& dossier,
                                                  const TEntreeRecherche& entree) {
  NouvelleLigne(entree.Nom, dossier, WinRech::TexteTaille(entree.Taille, false), entree.Date);
  AfficherCompteurs("FicRechDossiersParcourus");
  // Without this the file would disappear at the next header click, which rebuilds the rows from
  // WinRech's list alone.
  WinRech::AjouterResultat(dossier, entree);
}

// Uses the stored folder and name, not the captions, so the path still points to the file on disk
// while a new name is being typed.
std::string TRechercheFichiers::CheminDe(const QTreeWidgetItem* ligne) const {
  return FIO::JoindreChemin(DepuisQString(ligne->data(ColonneNom, RoleDossier).toString()),
                            DepuisQString(ligne->data(ColonneNom, RoleNom).toString()));
}

// Refills the tree in the order of the clicked column. The button is disabled because the selected
// row goes away with the others.
void TRechercheFichiers::ListeRechercheColumnClick(int colonne) {
  OuvrirFichier->setEnabled(false);
  // There is nothing to reorder before a first search has created the results.
  if (!WinRech::Resultats()) return;
  // The tree's own sorting would move the rows as they are added and undo the order in which
  // ParcourirResultats delivers them.
  ListeRecherche->setSortingEnabled(false);
  ListeRecherche->clear();
  WinRech::ParcourirResultats(
      static_cast<std::uint32_t>(colonne + 1), [this](const TFichierTrouve& f) {
        NouvelleLigne(f.Nom.str(), f.Dossier.str(), WinRech::TexteTaille(f.TailleReelle, true),
                      WinRech::DateDecompactee(f.DateCompactee));
      });
}

void TRechercheFichiers::ListeRechercheClick() {
  const QTreeWidgetItem* ligne = ListeRecherche->currentItem();
  // Emptying the list also signals a change, to no current row. Leaving here keeps the clear at
  // the start of a search from raising the stop flag below.
  if (!ligne) return;
  // Choosing a row stops a running search at its next folder.
  WinRech::ArretDemande = true;
  OuvrirFichier->setEnabled(WinRech::EstOuvrable(CheminDe(ligne)));
}

void TRechercheFichiers::OuvrirFichierClick() {
  const QTreeWidgetItem* ligne = ListeRecherche->currentItem();
  // A double click comes here without going through the button, so the button's state is checked
  // again to refuse a file that was not judged openable.
  if (!ligne || !OuvrirFichier->isEnabled()) return;
  WinFichier::OuvrirBase(CheminDe(ligne));
  // The window closes only if a base is really loaded afterwards; if not, it stays open for
  // another choice.
  if (MultiFichier::FichiersZEM().BaseChargee(NetBase::BaseCourante)) SetModalResult(mrOk);
}

// Deletes the current row's file after confirmation; any answer other than yes leaves everything
// as it was.
void TRechercheFichiers::ListeRechercheKeyDown(int touche) {
  QTreeWidgetItem* ligne = ListeRecherche->currentItem();
  if (touche != Qt::Key_Delete || !ligne) return;
  const std::string chemin = CheminDe(ligne);
  if (VclDialogue::AfficherMessage(true, T("FicRechEcraser") + "\r\n" + chemin, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // The file goes first, then the stored result, and the row last, since its data are still read
  // for the result. Deleting the item also takes it out of the tree.
  FluxFichier::Supprimer(chemin);
  WinRech::SupprimerResultat(DepuisQString(ligne->data(ColonneNom, RoleDossier).toString()),
                             DepuisQString(ligne->data(ColonneNom, RoleNom).toString()));
  delete ligne;
}

void TRechercheFichiers::ListeRechercheEdited(QTreeWidgetItem* ligne) {
  // Setting a row's texts or data raises the same signal as an edit by the user; the flag tells
  // the two apart.
  if (remplissage_ || !ligne) return;
  const std::string ancien = DepuisQString(ligne->data(ColonneNom, RoleNom).toString());
  const std::string nouveau = DepuisQString(ligne->text(ColonneNom));
  // An edit that ends with the same name asks nothing and touches nothing.
  if (nouveau == ancien) return;
  const std::string dossier = DepuisQString(ligne->data(ColonneNom, RoleDossier).toString());
  const std::string cheminAncien = FIO::JoindreChemin(dossier, ancien);
  const std::string cheminNouveau = FIO::JoindreChemin(dossier, nouveau);
  // Stays false on a refusal as well as on a failed rename, and both then put the old name back in
  // the row.
  bool renomme = false;
  if (VclDialogue::AfficherMessage(true,
                                   T("FicRechRenommer") + "\r\n" + cheminAncien + " " +
                                       T("FicRechPar") + "\r\n" + cheminNouveau,
                                   "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
    // A name that would lead into another folder is no new name.
    renomme = !nouveau.empty() && nouveau.find(FIO::Separateur) == std::string::npos &&
              RenommerSansRemplacer(cheminAncien, cheminNouveau);
    // Reached only after a yes, so a user who declined gets no error message.
    if (!renomme)
      VclDialogue::AfficherMessage(true, T("FicRechErreurRenommage"), "", gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
  }
  // Both branches write to the row, which would call this handler again without the guard.
  remplissage_ = true;
  if (renomme) {
    // The stored name has to follow the file, or CheminDe would go on building the old path.
    // WinRech's list is updated for the same reason, as it feeds the next refill.
    ligne->setData(ColonneNom, RoleNom, VersQString(nouveau));
    WinRech::RenommerResultat(dossier, ancien, nouveau);
  } else {
    ligne->setText(ColonneNom, VersQString(ancien));
  }
  remplissage_ = false;
}

void TRechercheFichiers::ComboRechChange() {
  OuvrirFichier->setEnabled(false);
  // An emptied box becomes "*". Setting the text runs this handler a second time, but the box is
  // no longer empty then, so it goes no deeper.
  if (ComboRech->currentText().isEmpty()) ComboRech->setEditText(QStringLiteral("*"));
  AfficheLeTitre();
}

void TRechercheFichiers::LecteurChange() {
  // The earlier selection no longer counts once the place changes; choosing a row again re-enables
  // the button.
  OuvrirFichier->setEnabled(false);
  AfficheLeTitre();
}

// Only raises the flag: the search ends by itself when it next looks at it, and RechercheGenerale
// then restores the buttons.
void TRechercheFichiers::ArreterClick() {
  OuvrirFichier->setEnabled(false);
  WinRech::ArretDemande = true;
}

void TRechercheFichiers::reject() {
  // A running search is stopped by Stop, never by closing the window under it.
  if (enRecherche_) return;
  TXeSkinFormArrondie::reject();
}

namespace FicRech {

// The window is local, so its destructor releases the results as soon as ShowModal is over.
void RechercherUneBase() {
  TRechercheFichiers fenetre(FenetreDeRattachement());
  fenetre.ShowModal();
}

// Must run before the window is first opened, because its constructor already looks up the
// captions.
void Initialiser() { Traduction::AjouterTextes(TextesFicRech); }

// Titre belongs to the namespace and keeps the last title after the window has closed, until it is
// cleared here.
void Finaliser() { Titre.clear(); }

}  // namespace FicRech
}  // namespace zem
