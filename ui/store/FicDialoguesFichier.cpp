/*
 * Shows the toolkit's own file dialog, dressed with French sizes, dates and folder names, and
 * returns the chosen path in the program's text encoding. ChoisirFichier turns the program's
 * filter text into the toolkit's form through Filtres, then repeats the dialog until the user
 * cancels or picks a name that survives the conversion. Installer puts it behind
 * WinFichier::Services, while Initialiser registers the texts it displays.
 */
#include "ui/store/FicDialoguesFichier.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclForme.h"

namespace zem::FicDialoguesFichier {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicDialoguesFichierNomIllisible",
     "Le nom « %s » contient des caractères que le programme ne sait pas traiter (seules les "
     "lettres des langues d'Europe de l'Ouest sont acceptées) : choisissez un autre nom."},
    {"FicDialoguesFichierDossier", "Dossier"},
};

// The toolkit's list of files speaks French whatever the machine's language
// (its own texts come from its French translation): the sizes and the dates
// of the files as a French reader writes them...
class TListeFichiersFrancaise : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Columns of QFileSystemModel, which puts the name in 0 and the type in 2.
  static constexpr int ColonneTaille = 1, ColonneDate = 3;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !fichiers ||
        (index.column() != ColonneTaille && index.column() != ColonneDate))
      return QIdentityProxyModel::data(index, role);
    // The index belongs to this proxy; the file system model accepts only its own, hence the
    // mapping.
    const QFileInfo info = fichiers->fileInfo(mapToSource(index));
    const QLocale francais(QLocale::French, QLocale::France);
    if (index.column() == ColonneDate)
      return francais.toString(info.lastModified(), QLocale::ShortFormat);
    return info.isDir() ? QString() : francais.formattedDataSize(info.size());
  }
};

// ... and a folder called so.
class TTypesFichiers : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    // A root, such as a drive, keeps the toolkit's own wording.
    if (info.isDir() && !info.isRoot())
      return VersQString(Traduction::Traduire("FicDialoguesFichierDossier"));
    return QFileIconProvider::type(info);
  }
};

// Cuts the text at each bar and keeps empty pieces: "a||b" gives "a", "" and "b", and an empty
// text gives one empty piece. Filtres relies on this to keep captions and patterns paired.
std::vector<std::string> Morceaux(const std::string& texte) {
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = texte.find('|', debut);
    morceaux.push_back(texte.substr(debut, fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return morceaux;
}

}  // namespace

QStringList Filtres(const std::string& filtre) {
  QStringList filtres;
  if (filtre.empty()) return filtres;
  const std::vector<std::string> morceaux = Morceaux(filtre);
  // Pieces go in pairs, caption then patterns; a last caption without patterns is dropped.
  for (std::size_t i = 0; i + 1 < morceaux.size(); i += 2) {
    std::string libelle = morceaux[i];
    std::string motifs = morceaux[i + 1];
    for (char& c : motifs)
      if (c == ';') c = ' ';
    // The toolkit filters on the patterns written in the caption: they are
    // always the ones given after it, whatever the caption showed.
    const std::size_t parenthese = libelle.find('(');
    // "Textes|*.txt;*.csv" has no parenthesis, so a blank is added and the result is "Textes
    // (*.txt *.csv)". Otherwise the cut keeps the blank already before the parenthesis.
    if (parenthese == std::string::npos)
      libelle += " ";
    else
      libelle.erase(parenthese);
    filtres << VersQString(libelle + "(" + motifs + ")");
  }
  return filtres;
}

bool ChoisirFichier(const WinFichier::TDialogueFichier& dialogue, std::string& nom) {
  // The folder asked for by the caller wins over the one in nom.
  std::string dossier = dialogue.Dossier.empty() ? FIO::Dossier(nom) : dialogue.Dossier;
  std::string propose = FIO::NomSeul(nom);
  // A pattern is no name to propose.
  if (propose.find('*') != std::string::npos) propose.clear();
  for (;;) {
    // Declared before the dialog so that it is destroyed after it: the dialog uses the provider
    // without owning it.
    TTypesFichiers types;
    QFileDialog d(FenetreDeRattachement(), VersQString(dialogue.Titre), VersQString(dossier));
    d.setObjectName(QStringLiteral("DialogueFichier"));
    // The proxy model, the icon provider and the search for "treeView" below work on the toolkit's
    // own dialog, not on a native one.
    d.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    d.setIconProvider(&types);
    d.setProxyModel(new TListeFichiersFrancaise(&d));
    // The details' columns as wide as what they show, the name taking the rest.
    if (auto* vue = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* entete = vue->header();
      entete->setStretchLastSection(false);
      entete->setSectionResizeMode(0, QHeaderView::Stretch);
      for (int colonne = 1; colonne < entete->count(); ++colonne)
        entete->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
    }
    d.resize(d.sizeHint().expandedTo(QSize(800, 480)));
    d.setAcceptMode(dialogue.Ouverture ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(dialogue.Ouverture ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filtres = Filtres(dialogue.Filtre);
    if (!filtres.isEmpty()) d.setNameFilters(filtres);
    if (!propose.empty()) d.selectFile(VersQString(propose));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    const QString choisi = d.selectedFiles().constFirst();
    const std::string ansi = DepuisQString(choisi);
    // A character the program's text cannot hold does not come back the same from the round trip,
    // so the comparison detects it. nom is changed only when the name passes.
    if (VersQString(ansi) == choisi) {
      nom = ansi;
      return true;
    }
    VclDialogue::AfficherMessage(
        true, Traduction::TraduireFormat("FicDialoguesFichierNomIllisible", ansi), "",
        gmInformation, BoutonsDeValeur(1u << mdbOk));
    // The next turn builds a new dialog, which opens in the folder the user had reached.
    dossier = DepuisQString(d.directory().absolutePath());
  }
}

void Installer() { WinFichier::Services.ChoisirFichier = &ChoisirFichier; }

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::FicDialoguesFichier
