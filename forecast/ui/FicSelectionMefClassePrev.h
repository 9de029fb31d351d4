#pragma once
// The formations and head counts of planned classes: every formation of the
// base as a row, ticked when the classes follow it (mixed when only some
// of them do), its planned head count, and a column per class edited where
// the class's head count in a ticked formation is typed. OK writes the
// choices back; any other way out writes nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXeSkinListe;
class TMefsClassesPrev;

class TFrameSelectionMefClassePrev : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameSelectionMefClassePrev(QWidget* parent = nullptr);
  ~TFrameSelectionMefClassePrev() override;
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameSelectionMefClassePrev"; }

  // The rows of the classes given (every formation of the base), then the columns.
  void Initialiser(const std::vector<std::uint32_t>& classes);
  void DefinirColonnes();

  TXeSkinListe* ListeMef = nullptr;
  std::unique_ptr<TMefsClassesPrev> MefsClassesPrev;
};

namespace FicSelectionMefClassePrev {

// The dialog over the classes; true when validated and the choices written.
bool ChoisirMefsClasses(const std::vector<std::uint32_t>& classes);
bool ChoisirMefsClasse(std::uint32_t classe);

void Initialiser();

}  // namespace FicSelectionMefClassePrev
}  // namespace zem
