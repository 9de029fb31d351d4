#pragma once
// The publication window of the actualised timetables: the actualised print
// window's controls over a settings block of its own, with one run button,
// "Publier", in place of the print buttons and no printer, copies, layout
// or print priority. It publishes nothing itself: "Publier" makes the
// publication folder ready, puts its block in the place of the timetable
// print settings and points the drawing at the web pages; the dispatcher
// then runs the actualised week's drawing, each page handed over as a
// picture of the kind's folder, and puts the print settings back.

#include <iosfwd>

#include "framework/Version.h"
#include "print/framework/FicParamImpZEM.h"
#include "print/framework/WinPParm.h"

namespace zem {

class TFichePrZEMActualiseHTML : public TFicheParamImpZEM {
  Q_OBJECT

 public:
  explicit TFichePrZEMActualiseHTML(QWidget* owner = nullptr);
  // Freed after its runs: the timetable print settings put back when a run
  // button took their place.
  ~TFichePrZEMActualiseHTML() override;

  TXebsSkinButton* BtnPublier;

  void BtnPublierClick();
  void BtnAnnuler1Click() override;
  // The layout of the miniature into the current slot of the block.
  void MemoriserDisposition();

 protected:
  void AvantLancement() override;
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The caption of the kind and the state of "Publier", after the print
  // window's own activation.
  void Activer();
};

namespace FicPrZEMActualiseHTML {

// The window's block, and the timetable print settings kept while it
// stands in for them: one pair for the program, read with the settings of
// the base open.
inline TypeParametresImpressionEmploiDuTemps ParametresImpressionEmploiDuTempsActualiseHTML{};
inline TypeParametresImpressionEmploiDuTemps SauvegardeParametresImpressionEmploiDuTempsHTML{};
// Set by a save, cleared by its restore: a save awaits its restore.
inline bool SauvegardeEnAttente = false;
// Whether the slot held "Dans le cours" when the controls were loaded.
inline bool HoraireDansCoursCharge = false;

// A slot of the block breaks the rules of the timetable print settings.
bool ParametresImpressionIncorrects();
// Zero-fills the block; unless asked for zeros only, then gives it the
// timetable print defaults, the period never in the title.
void InitialiserParametresImpression(bool ZerosSeulement);
// No stream, or a settings file older than 12.0.2: nothing read, true;
// else the 3,580 bytes, false when the stream ends first.
bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier);
// The 3,580 bytes; no stream: nothing written, true.
bool EcrireParametresImpression(std::ostream* Flux);

void SauvegarderParametresPartages();
void AppliquerParametres();
void RestaurerParametresPartages();

void LibererParametres();

// The run after "Publier" (a preview's run after "Aperçu"): the actualised
// week drawn with the window's settings, each page a week's picture of the
// kind's folder dated with the actualised week, then the kind's pages and
// the root's made again.
void Publier();

void Installer();
void Initialiser();

}  // namespace FicPrZEMActualiseHTML

}  // namespace zem
