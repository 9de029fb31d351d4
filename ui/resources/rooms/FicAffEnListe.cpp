/*
 * Registers the sheet under the COURS tab and follows the live one through a single pointer, which
 * the destructor clears and Finaliser deletes. Entrer raises Actif before it refreshes and Sortir
 * hides the course sheet before lowering it, so Actif is true during both calls into WinRubri.
 */
#include "ui/resources/rooms/FicAffEnListe.h"

#include "app/noyau/WinArborescenceZEM.h"
#include "model/courses/WinRubri.h"
#include "ui/controls/ZemPanel.h"

namespace zem {

namespace FicAffEnListe {
namespace {
TFicheAffichageEnListe* instance = nullptr;
constexpr std::uint8_t ListeCours = 7;
}  // namespace

void Initialiser() {
  WinArborescenceZEM::EnregistrerFiche("ZEM", "COURS", "LISTE", {"TFicheAffichageEnListe", [] {
                                                                   return new TFicheAffichageEnListe;
                                                                 }});
}

void Finaliser() {
  delete instance;
  instance = nullptr;
}

}  // namespace FicAffEnListe

TFicheAffichageEnListe::TFicheAffichageEnListe(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffichageEnListe"));
  PanelEnListe = new TZemPanel(this);
  PanelEnListe->setObjectName(QStringLiteral("PanelEnListe"));
  PanelEnListe->hide();
  DefinirPanneauPrincipal(PanelEnListe);
  RemplacerInstance(FicAffEnListe::instance);
}

TFicheAffichageEnListe::~TFicheAffichageEnListe() {
  // Cleared only while it still points here, so that destroying a replaced sheet leaves the
  // pointer to its successor alone.
  if (FicAffEnListe::instance == this) FicAffEnListe::instance = nullptr;
}

void TFicheAffichageEnListe::Entrer() {
  FicAffEnListe::Actif = true;
  Actualiser(0);
}

void TFicheAffichageEnListe::Sortir() {
  WinRubri::MasquerFicheCours();
  FicAffEnListe::Actif = false;
}

// The mode is ignored; over another list than the courses nothing is signalled.
void TFicheAffichageEnListe::Actualiser(std::int32_t) {
  if (WinAffichage::GenreListeCourante() == FicAffEnListe::ListeCours)
    WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
}

}  // namespace zem
