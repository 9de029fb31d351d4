#pragma once
// The generic choice list: a small skinned window that shows rows, lets the
// user pick one or several, or tick them in a check-box column, and gives
// the result back. It knows nothing of the data: the texts come from its
// virtual operations, and a provider (INotifiableSelec) says how many rows
// there are, which are chosen or ticked at first, whether a choice may be
// validated, and what "Nouveau" does. TSaisie builds one, shows it and
// returns the value chosen in one call.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "ui/skin/XeSkinFormArrondie.h"

class QFont;

namespace zem {

class TXebsSkinButton;
class TXeSkinListe;
class TXeSelec;

// The provider of a chooser.
class INotifiableSelec {
 public:
  virtual ~INotifiableSelec() = default;
  // True: the choice is accepted and the chooser closes with 1.
  virtual bool Valider(TXeSelec& selec, const std::vector<std::int32_t>& selection) = 0;
  // The row count and the choice (raison 0 at first or after a refused
  // validation, 1 after "Nouveau"); true stops the chooser with 3.
  virtual bool Remplir(TXeSelec& selec, std::vector<std::int32_t>& selection, int raison,
                       int& nombre) = 0;
  virtual void Attacher(TXeSelec&) {}
  // The default mark of a row in check-box mode: 0 none, 1 ticked, 2 grey.
  virtual int EtatCoche(TXeSelec&, int /*ligne*/) { return 0; }
  // "Nouveau"; true asks for a new fill.
  virtual bool Nouveau(TXeSelec&) { return false; }
  virtual void SelectionModifiee(TXeSelec&, const std::vector<std::int32_t>&) {}
  // A double click on that cell (data row and column from 0) may validate.
  virtual bool SelectionPermise(TXeSelec&, int /*ligne*/, int /*colonne*/) { return true; }
};

namespace XeSelec {

// The options of a chooser.
inline constexpr std::uint8_t Modal = 0x01, LibereALaFermeture = 0x02, Multiple = 0x04,
                              CasesACocher = 0x08, AvecNouveau = 0x10, TexteAbaisse = 0x20,
                              SansLignesVerticales = 0x40, ResteOuvert = 0x80;
// The results beyond 1 (Valider) and 2 (Annuler): the provider stopped it.
inline constexpr int ResultatArrete = 3;

// The choice: numbers without duplicates in ascending order compared as
// unsigned numbers (in check-box mode row r ticked is r, unticked -r - 1).
void Ajouter(std::vector<std::int32_t>& selection, std::int32_t valeur);
bool Contient(const std::vector<std::int32_t>& selection, std::int32_t valeur);
// The mark of a row in check-box mode: explicit, else its default (0, 1, 2).
int Marque(const std::vector<std::int32_t>& selection, int ligne, int defaut);
// A click on a row in check-box mode: unticked -> ticked -> unticked from
// default 0, ticked -> unticked -> ticked from default 1, grey -> ticked ->
// unticked -> grey from default 2.
void Basculer(std::vector<std::int32_t>& selection, int ligne, int defaut);
// A column width: below 10 in magnitude becomes 10 with its sign, 0 stays.
int LargeurColonne(int largeur);
// The data rows shown without scrolling for a maximum (0: all) and a count.
int LignesVisibles(int maximum, int nombre);
// The proportional (positive) widths shared out over `disponible` less the
// fixed part; none when one would fall below 10.
std::optional<std::vector<int>> RepartirLargeurs(const std::vector<int>& largeurs, int disponible,
                                                 int fixe);

}  // namespace XeSelec

class TXeSelec : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TXeSelec(QWidget* owner, const std::string& caption, const TXebsSkinData* skin);
  ~TXeSelec() override;

  // Runs the chooser with a provider (absent: none); its result.
  int Executer(INotifiableSelec* fournisseur, std::uint8_t options);
  // Without a provider: modal, the row chosen (Defaut when cancelled).
  int Choisir(int nombre, int valeur, int defaut, std::uint8_t options);

  void DefinirMaximumLignes(int n) { maximumLignes_ = n; }
  void DefinirHauteursTitres(const std::vector<double>& facteurs) { titres_ = facteurs; }
  void DefinirLargeursColonnes(const std::vector<int>& largeurs);
  std::vector<std::int32_t> LireSelection() const { return selection_; }
  void EcrireSelection(const std::vector<std::int32_t>& selection);
  void NotifierSelection();
  void Reconstruire();
  bool AjusterLargeurs(int largeur, bool absolue);
  void Relire();
  void Terminer(int resultat);
  // A frame docked above the list (null: none): made a child of the
  // chooser, laid out at its top across its width, the chooser's height
  // grown by the frame's; Ancrer(nullptr) takes it out again (no parent).
  void Ancrer(QWidget* decor);
  QWidget* Decor() const { return decor_; }

  int NombreLignes() const { return nombre_; }
  std::uint8_t Options() const { return options_; }
  const std::vector<int>& Largeurs() const { return largeurs_; }

  // The handlers of the window's controls.
  void BoutonValiderClick();
  void BoutonFermerClick();
  void BoutonNouveauClick();
  void ListeChoixDblClick();
  void ListeChoixMouseUp(int ligne);
  void ListeChoixSurSelection();

  TXeSkinListe* ListeChoix;
  QWidget* PanelBoutons;
  TXebsSkinButton *BoutonNouveau, *BoutonFermer, *BoutonValider;

 protected:
  // The text of a data cell; Marque: the row is chosen (or explicitly
  // marked in check-box mode).
  virtual std::string TexteCellule(int colonne, int ligne, bool marque);
  virtual void DessinerCellule(int /*colonne*/, int /*ligne*/, const QRect& /*rect*/,
                               bool /*marque*/) {}
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Montrer();
  bool CasesACocher() const { return (options_ & XeSelec::CasesACocher) != 0; }
  // The fixed rows of the list: the title rows, at least one.
  int Fixes() const { return std::max(1, static_cast<int>(titres_.size())); }

  std::uint8_t options_ = 0;
  INotifiableSelec* fournisseur_ = nullptr;
  std::vector<std::int32_t> selection_;
  bool doubleClicPermis_ = true;
  int nombre_ = 0;
  std::vector<double> titres_;
  int maximumLignes_ = 25;
  std::vector<int> largeurs_;
  bool reconstruction_ = false;
  bool termine_ = false;
  QPointer<QWidget> decor_;
};

// Texts and drawing given by two events.
class TXeSelecAvecHandlers : public TXeSelec {
  Q_OBJECT

 public:
  using TSurTexte = std::function<std::string(TXeSelec& selec, int colonne, int ligne, bool marque)>;
  TXeSelecAvecHandlers(QWidget* owner, const std::string& caption, const TXebsSkinData* skin,
                       TSurTexte surTexte)
      : TXeSelec(owner, caption, skin), surTexte_(std::move(surTexte)) {}

 protected:
  std::string TexteCellule(int colonne, int ligne, bool marque) override {
    return surTexte_ ? surTexte_(*this, colonne, ligne, marque) : std::string();
  }

 private:
  TSurTexte surTexte_;
};

// Rows of consecutive values whose texts come from a function, with an
// optional first row standing for "none".
class TXeSelecPredefini : public TXeSelec {
  Q_OBJECT

 public:
  TXeSelecPredefini(QWidget* owner, const std::string& caption, const TXebsSkinData* skin,
                    std::function<std::string(int valeur)> texteValeur, int base,
                    std::string texteZero)
      : TXeSelec(owner, caption, skin),
        texteValeur_(std::move(texteValeur)),
        base_(base),
        texteZero_(std::move(texteZero)) {}

 protected:
  std::string TexteCellule(int colonne, int ligne, bool marque) override;

 private:
  std::function<std::string(int valeur)> texteValeur_;
  int base_;
  std::string texteZero_;
};

// One-call choices, shown modally with the program's skin.
namespace TSaisie {

int ChoisirEntier(const std::string& titre, int min, int max, int valeur, int defaut,
                  const std::string& texteZero = {});
// The values' texts are durations of Valeur x 2 half steps.
int ChoisirValeur(const std::string& titre, int min, int max, int valeur, int defaut,
                  const std::string& texteZero = {});
int ChoisirAvecTexte(const std::string& titre, int nombre,
                     const std::function<std::string(int ligne)>& surTexte, int valeur,
                     int defaut);
// The week kind of a course: every week (2), or one week in two (3) with
// its weeks (bit 1 week 1, bit 2 week 2); false, both unchanged, when the
// user gives up.
bool ChoisirFrequence(const std::string& titre, std::uint8_t& periode, std::uint8_t& semaines);
// The row of a week kind, and the week kind of a row.
int LigneDeFrequence(std::uint8_t periode, std::uint8_t semaines);
void FrequenceDeLigne(int ligne, std::uint8_t& periode, std::uint8_t& semaines);

}  // namespace TSaisie

namespace XeSelec {
void Initialiser();
}

}  // namespace zem
