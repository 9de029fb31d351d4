#pragma once
// The publication window of the councils' planning of the current session:
// the council print window's controls over a settings block of its own,
// with "Publier" in place of "Imprimer" and no printer, copies or print
// priority, empty default title comment and footer, and a regeneration
// mode. For the stay of the window its block stands in the place of the
// council print settings, which the controls and the drawing read; they
// come back as they were when the window is freed. "Publier" makes the
// publication's root ready; the dispatcher then runs the drawing, each page
// a picture of the council sessions' folder dated with the window's dates.

#include <cstdint>
#include <iosfwd>

#include "framework/Version.h"
#include "print/framework/FicPrCPl.h"
#include "print/framework/ParametresConseilsPlannings.h"

namespace zem {

namespace FicPrCplHTML {

// The window's block, and the council print settings kept while it stands
// in for them: one pair for the program, read with the base's settings.
inline TypeParametresConseilsPlannings ParametresImpressionConseilsHTML{};
inline TypeParametresConseilsPlannings SauvegardeParametresImpressionConseils{};
inline bool SauvegardeEnAttente = false;

// The first base of the window: the window's block put in place before the
// controls are built, taken back after they are gone.
struct TPlaceReglages {
  TPlaceReglages();
  ~TPlaceReglages();
  TPlaceReglages(const TPlaceReglages&) = delete;
  TPlaceReglages& operator=(const TPlaceReglages&) = delete;
};

}  // namespace FicPrCplHTML

class TFicheImprimerConseilsPlanningsHTML : private FicPrCplHTML::TPlaceReglages,
                                            public TFicheImprimerConseilsPlannings {
 public:
  explicit TFicheImprimerConseilsPlanningsHTML(QWidget* owner = nullptr);
  ~TFicheImprimerConseilsPlanningsHTML() override;

  TXebsSkinButton* BtnPublier = nullptr;

  void BtnPublierClick();
};

namespace FicPrCplHTML {

// A value of the block out of its bounds (the council print settings'
// rules).
bool ParametresImpressionIncorrects();
// Zero-fills the block; unless asked for zeros only, then gives it its
// defaults (no title comment, no footer) and the current session's dates
// and hours.
void InitialiserParametresImpression(bool ZerosSeulement);
// The first to the last place of a day of that session and its first and
// last dates (nothing when it is no record).
void ChargerBornesSession(std::uint32_t Session);
// No stream, or a settings file older than 12.0.2: nothing read, true;
// else the 864 bytes, false when the stream ends first.
bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier);
bool EcrireParametresImpression(std::ostream* Flux);
// The block's 864 bytes as the file holds them.
std::vector<std::uint8_t> Octets();

void SauvegarderParametresPartages();
void AppliquerParametres();
void RestaurerParametresPartages();
void LibererParametres();

// The run after "Publier" (the preview's after "Aperçu").
void Publier();
// The page of the first council session of the web pages window's list
// drawn again: that session current for one showing of the window in its
// regeneration mode, then its run on "Régénérer".
void RegenererSession();

void Installer();
void Initialiser();

}  // namespace FicPrCplHTML

}  // namespace zem
