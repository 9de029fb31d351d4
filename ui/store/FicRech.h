#pragma once
// The window in which the user looks for base files on a drive when he no
// longer knows where a base was saved: every folder of the chosen drive is
// walked level by level, each file whose name matches the name field is
// listed, and the file selected can be opened as the current base, renamed
// in place or deleted. A running search can be stopped at any time (the
// Stop button, or choosing a row); the window stays responsive meanwhile.
// The walk and the store of the files found are WinRech's.

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include <string>

#include "store/WinRech.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TRechercheFichiers : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TRechercheFichiers(QWidget* owner = nullptr);
  ~TRechercheFichiers() override;

  // The pattern searched in each folder, derived from the name field.
  std::string Modele = "*";

  QLabel* LabelNom;
  QComboBox* ComboRech;
  QLabel* LabelRechercherDans;
  QComboBox* Lecteur;  // the drives: the user's folder, then the mounted volumes
  QLabel* LabelResultats;
  QTreeWidget* ListeRecherche;
  QLabel* PanelTrouve;
  TXebsSkinButton* Rechercher;
  TXebsSkinButton* Arreter;
  TXebsSkinButton* Annuler;
  TXebsSkinButton* OuvrirFichier;

  // The form's events.
  void RechercherClick();
  void ArreterClick();
  void OuvrirFichierClick();
  void ListeRechercheClick();
  void ListeRechercheColumnClick(int colonne);
  void ListeRechercheKeyDown(int touche);
  void ListeRechercheEdited(QTreeWidgetItem* ligne);
  void ComboRechChange();
  void LecteurChange();

  // Searches every folder below the start folder; true when stopped.
  bool RechercheGenerale(const std::string& depart);
  void AjouterUnFichierALaListe(const std::string& dossier, const TEntreeRecherche& entree);
  void AfficheLeTitre();
  // The drive chosen, as the path the search starts from.
  std::string DossierLecteur() const;

 protected:
  void reject() override;

 private:
  QTreeWidgetItem* NouvelleLigne(const std::string& nom, const std::string& dossier,
                                 const std::string& taille, TDateTime date);
  std::string CheminDe(const QTreeWidgetItem* ligne) const;
  void AfficherCompteurs(const std::string& cleDossiers);
  bool enRecherche_ = false;
  bool remplissage_ = false;
};

namespace FicRech {

// The window's title: the drive and the name field ("/:*.ZEM").
inline std::string Titre;

// Shows the search window modally (the main menu's command).
void RechercherUneBase();

void Initialiser();
void Finaliser();

}  // namespace FicRech
}  // namespace zem
