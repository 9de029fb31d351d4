#pragma once
// The dialog in which the name, the number (8 characters at most) and the
// kind of an establishment are entered: to complete an establishment of the
// base (its name and kind shown, its number typed again), or to enter the
// identity of a new one that its caller then creates. Valider is offered only
// once the name and the number are given. The establishments and their kinds
// are reached through the registry of tables, by their names.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TFicheSaisieEtablissement : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSaisieEtablissement(QWidget* owner = nullptr);

  // The identity being entered; the establishment to complete (0: a new one,
  // which the caller creates from these values).
  std::string Nom;
  std::string Numero;
  std::uint32_t GenreEtablissement = 0;
  std::uint32_t Etablissement = 0;
  // The caption when the caller names it ("Deuxième établissement"); empty:
  // "Nouvel établissement", or "Identité de l'établissement" for one of the
  // base.
  std::string Titre;

  QLabel* LabelTitre;
  QLabel* LabelNom;
  QWidget* PanelNom;
  QLineEdit* EditNom;
  QLabel* LabelNumero;
  QWidget* PanelNumero;
  QLineEdit* EditNumero;
  QLabel* LabelType;
  QComboBox* CBTypeEtablissement;
  QToolButton* BtnTypeEtablissement;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;

  // The form's events.
  void FormShow();
  void BtnTypeEtablissementClick();
  void CBTypeEtablissementChange(int indice);
  void BtnValiderClick();

  void RemplirGenres();
  void AfficherGenre();
  void Actualiser();

 protected:
  void showEvent(QShowEvent* e) override;
};

namespace FicSaisieEtablissement {

// What the dialog asks of the screens above it: the type chosen in the
// program's selection pop-up, from the type given (false: cancelled).
// Installed by the settings' identity page; absent: the list of the types
// drops down.
struct TServices {
  std::function<bool(std::uint32_t& genre)> ChoisirGenre;
};
inline TServices Services;

// The main establishment of the current base completed through the dialog
// (nothing when the base has none).
void CompleterEtablissementPrincipal();
// An establishment of the base completed through the dialog; true when
// validated.
bool SaisirEtablissement(std::uint32_t etablissement);
// The identity of a second establishment that its caller then creates,
// entered in the dialog "Deuxième établissement"; true when validated, the
// number, name and kind typed given back.
bool SaisirDeuxiemeEtablissement(std::string& numero, std::string& nom, std::uint32_t& genre);

void Initialiser();

}  // namespace FicSaisieEtablissement
}  // namespace zem
