#pragma once
// The colours page of the settings: the colour set of each work group of
// the main window and of the program's windows, each chosen in a combo box
// beside its name, the grey interface, the work groups' default colours,
// and a preview of the set being chosen. The work groups' sets and the grey
// mode change at once; the windows' set is kept by the settings window,
// which gives it to the program when it closes.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFrameDemoCouleurs;
class TXebsSkinButton;
class TXebsSkinComboBox;

class TFrameParametrePreferencesCouleurs : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameParametrePreferencesCouleurs(QWidget* owner = nullptr);
  ~TFrameParametrePreferencesCouleurs() override;

  QLabel* LabelChoixCouleurs;
  QWidget* PanelContainer;
  TXebsSkinButton* ButtonCouleursParDefaut;
  QCheckBox* CheckBoxGris;
  QWidget* PanelDemo;
  QLabel* LabelNomCouleur;
  // The preview shown (null when none).
  TFrameDemoCouleurs* Apercu() const { return apercu_; }

  // A row: the radio button of its name and the combo box of its set,
  // named after the work group's code, or "IDSKINGRIS" for the windows.
  struct TLigne {
    QRadioButton* Radio;
    TXebsSkinComboBox* Combo;
  };
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  // The combo box of that name (null when none).
  TXebsSkinComboBox* ComboDeNom(const std::string& nom) const;

  // The handlers.
  void ClicRadio(QRadioButton* radio);
  void EntreeCombo(TXebsSkinComboBox* combo);
  void ChangementCombo(TXebsSkinComboBox* combo);
  void CheckBoxGrisClick();
  void ButtonCouleursParDefautClick();

 protected:
  // A combo box entered shows its set.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AjouterLigne(int haut, const std::string& titre, const std::string& nom,
                    const TJeuxCouleurs& jeu);
  void RemplirCombo(TXebsSkinComboBox* combo, const TJeuxCouleurs& jeu);
  // The built-in set of the combo's selected item (false when none).
  bool JeuDuCombo(const TXebsSkinComboBox* combo, TJeuxCouleurs& jeu) const;
  void Apercevoir(const TJeuxCouleurs& jeu);

  std::vector<TJeuxCouleurs> liste_;  // the built-in sets by name
  std::vector<TLigne> lignes_;
  TFrameDemoCouleurs* apercu_ = nullptr;
  bool grisInitial_ = false;
  std::string jeuGroupeCourant_;
};

namespace FrameParametrePreferencesCouleurs {

// A work group of the main window as the page shows it.
struct TGroupeCouleurs {
  std::string Code;
  std::string Titre;
  bool Visible = true;
  bool Courant = false;
  TJeuxCouleurs Jeu;          // its own set (also in grey mode)
  std::string JeuParDefaut;   // the name of its set at start
};

// The work groups live above this layer, in the main window: the program
// installs what the page reads and changes of them. Without them the page
// shows no row.
struct TServicesCouleurs {
  // The work groups in their order (none: the program has no main window).
  std::function<std::vector<TGroupeCouleurs>()> GroupesDeTravail;
  std::function<bool()> NiveauxDeGris;
  std::function<void(bool gris)> DefinirNiveauxDeGris;
  // Gives a group a set: without imposer, nothing is done in grey mode.
  std::function<void(const std::string& code, const TJeuxCouleurs& jeu, bool imposer)>
      DonnerJeuxCouleurs;
};
inline TServicesCouleurs Services;

// The 19 built-in colour sets, in the page's order ("Souris" first).
std::vector<TJeuxCouleurs> JeuxPredefinis();

// The colours chosen are kept in the program's settings (under the key
// "Couleurs" of the program, a value per work group's code, the grey mode
// and the windows' set): written at each change the page makes, read back
// once the main window has made its work groups. A set whose name is not
// built in, or a group the settings do not name, keeps the colours it has.
// Nothing is written nor read before the program's settings are open.
void MemoriserCouleurs(const std::string& jeuFenetres);
void RestaurerCouleurs();

void Initialiser();
void Finaliser();

}  // namespace FrameParametrePreferencesCouleurs
}  // namespace zem
