#pragma once
// The variables of a coherence failure: the group boxes the coherence
// wizard lends to its variables area so that the user corrects, without
// leaving it, the data the failure involves. Every change is written at
// once through the tables' setters (with their command codes and their own
// rules), so that the wizard's next check sees it.
//
// The form is never shown as a window: it only owns the group boxes.

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace zem {

class TXeSkinGroupBox;
class TXebsSkinComboBox;

class TFormCoherenceVariable : public QWidget {
  Q_OBJECT

 public:
  explicit TFormCoherenceVariable(QWidget* owner = nullptr);

  // The hour maxima: the bullet (resource name), the day, morning and
  // afternoon combos of each of the two columns.
  TXeSkinGroupBox* SkinGroupBoxMaxHRess;
  std::array<QLabel*, 2> SkinPuceMaxH{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHj{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHm{};
  std::array<TXebsSkinComboBox*, 2> SkinComboBoxMaxHs{};

  // Prepares the form for one failure: the failing resource and, for a
  // crossed failure with one associated resource, that one (number 0: none).
  void Initialiser(std::uint8_t genre, std::uint32_t ressource, std::uint8_t genreSecondaire,
                   std::uint32_t ressourceSecondaire);

  // Places a group box in the area after the previous one (null: first);
  // the box placed.
  static QWidget* PlacerGroupe(QWidget* zone, QWidget* precedent, QWidget* groupe);
  // The hour maxima's box placed after the previous one; null when the
  // failing resource has no hour maxima (neither a teacher nor a class).
  QWidget* AfficherMaxima(QWidget* zone, QWidget* precedent);
  // Every box given back to the form.
  void Reprendre();

  // A limit chosen in a combo of a column (0 or 1): the day, morning or
  // afternoon maximum (0 1 2) takes the item index as its places.
  void SkinComboBoxContrainteChange(int colonne, int limite, int indice);

 private:
  void AfficherMaximaRessource(int colonne);
  std::array<std::uint8_t, 2> genres_{};
  std::array<std::uint32_t, 2> ressources_{};
};

namespace FicCoherenceVariable {
void Initialiser();
}  // namespace FicCoherenceVariable

}  // namespace zem
