#pragma once
// The dialog in which the user picks the files of an import or an update of
// students from the national students database's exports: a folder browser
// over the file system (its folder combo, back and parent buttons and a list
// of the folders and of the ".xml" and ".zip" files, in four views), and the
// table of the seven file kinds that the chosen files fill once pre-read.
// A zip archive of one XML item is extracted, under a name the program
// chooses, into a new folder of the user's cache, its size capped; the base
// deletes that folder after the import.

#include <QColor>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

class QAbstractItemView;
class QActionGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QRect;
class QTreeView;

namespace zem {

class TBaseDbXMLSconet;
class TFichierXML;
class TFichierXMLSconet;
class TXeSkinListe;
class TZemCustomList;
class TXebsSkinButton;
class TXebsSkinGauge;
class TXeFlatBoutonImage;
class TXePopupMenu;
class TXeSkinCheckBox;

class TFicheImportSconet : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheImportSconet(QWidget* owner = nullptr);
  ~TFicheImportSconet() override;

  // Shows the dialog for the base's files; true when the user chose to build.
  // `traces` gives and takes the state of the "Avec traces" box.
  static bool Executer(TBaseDbXMLSconet& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       std::uint8_t mode, bool& traces, const std::string& dossier);

  // The rows of the table, from 0: common, nomenclatures, structures,
  // students, guardians, establishments, geography.
  static constexpr int NombreLignes = 7;
  static constexpr int NombreColonnes = 6;
  TFichierXMLSconet* FichierDeLigne(int ligne) const;
  // The kind whose root element is that name; null when none.
  TFichierXMLSconet* FichierDeRacine(const std::string& racine) const;

  // What the event handlers do.
  void XeSkinFormArrondieShow();
  // The form took its skin: the pop-up menu, a window of its own that the
  // skin does not reach, takes the same.
  void XeSkinFormArrondiePostInitSkinData();
  void BtnParentClick();
  void BtnPrecClick();
  void BtnAffichageClick();
  void BtnAssociationClick();
  void BtnReinitClick();
  void ShellComboBox1Change(int index);
  void ShellListView1Change();
  void ShellListView1DblClick();
  // Accepts the deletion of a row whose kind is selected.
  bool ListFichiersSurRequeteSuppression(int ligne);
  void ListFichiersSurSuppression();
  // The hint of a cell (columns and rows from 1, as the table counts them).
  std::string ListFichiersSurAccederHint(int colonne, int ligne) const;

  // The folder shown in the file list.
  void OuvrirDossier(const std::string& dossier);
  std::string DossierCourant() const;
  void MemoriserDossier(const std::string& dossier);
  // 0 "Mosaïques", 1 "Icônes", 2 "Liste", 3 "Détails".
  void ChoisirAffichage(int style);
  int Affichage() const { return affichage_; }
  // The paths of the items selected in the file list, in list order.
  std::vector<std::string> ElementsSelectionnes() const;
  // `BtnAssociation` enabled for those items: one of them an XML file or a zip archive.
  void ActualiserAssociation(const std::vector<std::string>& elements);
  // Adds the files (XML files and zip archives) to the table, as the
  // validation of the selection does.
  void AjouterFichiers(const std::vector<std::string>& elements);
  // A zip archive of exactly one XML item: extracted, the path becoming the
  // extracted file's; false otherwise.
  bool Decompresser(std::string& chemin);
  // The incoherences computed again and the buttons enabled after them;
  // with `messages`, their lines appended to it.
  void VerifierCoherence(std::string* messages);
  void RafraichirTableau();
  // Refuses the validation while a chosen file has left the disk.
  bool PeutValider();

  // What a cell shows: its lines, its text colour and its background.
  std::vector<std::string> LignesCellule(int ligne, int colonne) const;
  QColor CouleurCellule(int ligne, int colonne) const;
  QColor FondCellule(int ligne) const;
  // The ghost text of a row (from 1): the file name of its chosen path.
  std::string ListFichiersSurAccederInfoFantome(int ligne) const;

  std::uint8_t Mode = 0;
  std::vector<std::unique_ptr<TFichierXML>>* Fichiers = nullptr;  // not owned
  TBaseDbXMLSconet* Base = nullptr;                                // not owned
  std::uint8_t Incoherences = 0;  // bit 0 the UAJs differ, bit 1 the export dates
  std::vector<std::string> Historique;
  bool EnNavigation = false;
  int LigneASupprimer = -1;

  QWidget* tpane;
  TXeFlatBoutonImage *BtnParent, *BtnPrec, *BtnAffichage;
  QComboBox* ShellComboBox1;
  QWidget* PanelListView;
  QListView* ShellListView1;
  QTreeView* ShellListView1Details;
  QLabel* PanelTrouverBase;
  TXeSkinListe* ListFichiers = nullptr;
  TXebsSkinButton *BtnAssociation, *BtnReinit, *BtnAnnuler, *BoutonCharger;
  TXeSkinCheckBox* CBAvecTraces;
  TXebsSkinGauge* GaugeDecompression;
  TXePopupMenu* PopupAffichage;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormCreate();
  QAbstractItemView* VueCourante() const;
  void RemplirCombo(const std::string& dossier);
  void Message(const std::string& texte, const std::string& titre);
  void DessinerCellule(TZemCustomList& l, int ligne, int colonne, const QRect& r);

  QFileSystemModel* modele_;
  QActionGroup* groupeAffichage_;
  int affichage_ = 3;
};

namespace FicImportSconet {
// Where the new folders of the extracted archives are made ("Temp" in the
// program's cache folder); tests may point it elsewhere (empty restores it).
std::string DossierTemporaire();
void DefinirDossierTemporaire(const std::string& dossier);

void Initialiser();
void Finaliser();
}  // namespace FicImportSconet

}  // namespace zem
