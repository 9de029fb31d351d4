#pragma once
// The actualised timetable print window: the timetable print window over
// a settings block of its own, which stands in for the timetable print
// settings only for the time of a run (saved before, put back after), so
// that the ordinary timetable print never sees the choices made here. The
// weeks printed are those of the actualised displays: the window offers no
// periods, no marks of unavailabilities or wishes, no period in the title
// and no same grid on the page.

#include <iosfwd>

#include "framework/Version.h"
#include "print/framework/FicParamImpZEM.h"
#include "print/framework/WinPParm.h"

namespace zem {

class TFichePrZEMActualise : public TFicheParamImpZEM {
  Q_OBJECT

 public:
  explicit TFichePrZEMActualise(QWidget* owner = nullptr);
  // Freed after its runs: the timetable print settings put back when a run
  // button took their place.
  ~TFichePrZEMActualise() override;

  void BtnAnnuler1Click() override;
  // The layout shown by the miniature into the current slot of the block.
  void MemoriserDisposition();

 protected:
  void AvantLancement() override;
};

namespace FicPrZEMActualise {

// The window's block, and the timetable print settings kept while it
// stands in for them: one pair for the program, read with the settings of
// the base open.
inline TypeParametresImpressionEmploiDuTemps ParametresImpressionEmploiDuTempsActualise{};
inline TypeParametresImpressionEmploiDuTemps SauvegardeParametresImpressionEmploiDuTemps{};
// Set by a save, cleared by its restore: a save awaits its restore.
inline bool SauvegardeEnAttente = false;
// Whether the slot held "Dans le cours" when the controls were loaded.
inline bool HoraireDansCoursCharge = false;

// A slot of the block breaks the rules of the timetable print settings.
bool ParametresImpressionIncorrects();
// Zero-fills the block; unless asked for zeros only, then gives it the
// timetable print defaults, the period never in the title.
void InitialiserParametresImpression(bool ZerosSeulement);
// No stream, or a settings file older than 12: nothing read, true; else the
// 3,580 bytes, false when the stream ends first.
bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier);
// The 3,580 bytes; no stream: nothing written, true.
bool EcrireParametresImpression(std::ostream* Flux);

// The timetable print settings kept, replaced by the block, put back.
void SauvegarderParametresPartages();
void AppliquerParametres();
void RestaurerParametresPartages();

// Both blocks back to zeros at the program's end.
void LibererParametres();

// Gives the print dispatcher the window, its run and its block.
void Installer();
void Initialiser();

}  // namespace FicPrZEMActualise

}  // namespace zem
