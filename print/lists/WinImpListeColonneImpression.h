#pragma once
// What the column-list prints share: the user lays the printed columns out
// on a strip (the gauge, 417 pixels) that stands for the printable width of
// the page, in the orientation of the panel. The column records of a print
// list kind (an odd kind of the column table, per work group) hold which
// columns are offered (bit 0) and printed (bit 1), their order (rank) and
// their width on the strip in pixels (the last of their ten widths). This
// unit turns pixels into millimetres and paper widths, keeps each column's
// width in both orientations (switching back gives the user's widths
// again), renumbers the ranks after a column was dragged or moved between
// the panel's lists, reads a typed width, and gives a page band its columns,
// the one that crosses the printable width shortened and none after it.
//
// One state for the whole program: a column-list form is modal, one is
// open at a time.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TQRVCLReport;
struct TColonneListe;

namespace WinImpListeColonneImpression {

// The gauge's width in pixels: the whole printable width.
inline constexpr std::int32_t LargeurJauge = 417;
// Bits of a column record's options, as the column table has them.
inline constexpr std::uint8_t BitOffert = 1, BitImprime = 2, BitSaisissable = 4;
// The ranks the width memory holds.
inline constexpr std::int32_t RangMax = 100;

// The page in millimetres: its width and length in the panel's
// orientation, its margins.
struct TPage {
  double Largeur = 0, Longueur = 0;
  double MargeGauche = 0, MargeDroite = 0, MargeHaut = 0, MargeBas = 0;
  double W() const { return Largeur - MargeGauche - MargeDroite; }
  double H() const { return Longueur - MargeHaut - MargeBas; }
};
// The report's page as the panel set it.
TPage PageDuReport(const TQRVCLReport& report);

struct TEtat {
  std::int32_t LargeurImprimablePortrait = 0, LargeurImprimablePaysage = 0;
  std::int32_t LargeurReferencePortrait = 0, LargeurReferencePaysage = 0;
  // For ranks 1 to 100: the pixel width in portrait, in landscape.
  std::array<std::array<std::int32_t, 2>, RangMax + 1> MemoireLargeurs{};
};
TEtat& Etat();

std::int32_t RecupereLargeurReferencePortrait();
std::int32_t RecupereLargeurReferencePaysage();
// Both printable widths from the page (the other orientation's is the
// current printable height); both references take them.
void CalculerLargeursImprimables(const TPage& page, bool portrait);

// Round half to even, as the rest of the frame rounds.
std::int32_t Arrondi(double x);
// The millimetres a pixel width shows; the pixel width of typed
// millimetres (0 while the orientation's printable width is 0).
std::int32_t LargeurEnMillimetres(std::int32_t pixels, bool portrait, std::int32_t c = LargeurJauge);
std::int32_t LargeurEnPixels(std::int32_t mm, bool portrait, std::int32_t c = LargeurJauge);
// The pixels a page offers: the pixel width of the orientation's reference.
std::int32_t PixelsDisponibles(bool portrait, std::int32_t c = LargeurJauge);
// Tenths of a millimetre of paper per pixel (1.0 when no pixel is offered).
double FacteurLargeurPapier(const TPage& page, bool portrait, std::int32_t c = LargeurJauge);

// ---- The column records a print organises

// A print's column store as the routines below reach it: by record number,
// its columns in rank and in name order, which are offered, printed and
// typed, their ranks and pixel widths. The column table of a print list
// kind in a work group is one; a print that keeps its columns in a store of
// its own (other bits, its own record) gives its own, so that the gauge,
// the width memory, the ranks and the transfer panel are the same for it.
class TMagasinColonnes {
 public:
  virtual ~TMagasinColonnes() = default;
  virtual std::vector<std::uint32_t> ParRang() const = 0;
  virtual std::vector<std::uint32_t> ParNom() const = 0;
  // False for a number that is no record of the store.
  virtual bool Existe(std::uint32_t numero) const = 0;
  virtual std::string Nom(std::uint32_t numero) const = 0;
  virtual bool Offerte(std::uint32_t numero) const = 0;
  virtual bool Imprimee(std::uint32_t numero) const = 0;
  virtual bool Saisissable(std::uint32_t numero) const = 0;
  virtual std::int32_t Rang(std::uint32_t numero) const = 0;
  virtual std::int32_t Largeur(std::uint32_t numero) const = 0;
  // Each change is the record's, saved at once.
  virtual void DefinirRang(std::uint32_t numero, std::int32_t rang) = 0;
  virtual void DefinirLargeur(std::uint32_t numero, std::int32_t pixels) = 0;
  virtual void DefinirImprimee(std::uint32_t numero, bool imprimee) = 0;
};

// The column table's records of a print list kind in a work group.
class TMagasinTableColonnes final : public TMagasinColonnes {
 public:
  TMagasinTableColonnes(std::uint8_t groupe, std::uint8_t genre) : groupe_(groupe), genre_(genre) {}
  std::vector<std::uint32_t> ParRang() const override;
  std::vector<std::uint32_t> ParNom() const override;
  bool Existe(std::uint32_t numero) const override;
  std::string Nom(std::uint32_t numero) const override;
  bool Offerte(std::uint32_t numero) const override;
  bool Imprimee(std::uint32_t numero) const override;
  bool Saisissable(std::uint32_t numero) const override;
  std::int32_t Rang(std::uint32_t numero) const override;
  std::int32_t Largeur(std::uint32_t numero) const override;
  void DefinirRang(std::uint32_t numero, std::int32_t rang) override;
  void DefinirLargeur(std::uint32_t numero, std::int32_t pixels) override;
  void DefinirImprimee(std::uint32_t numero, bool imprimee) override;

 private:
  std::uint8_t groupe_, genre_;
};

// The routines below over any store; those that name a work group and a
// print list kind work on the column table's.
void NormaliserRangs(TMagasinColonnes& m);
void MemoriserLargeurColonne(const TMagasinColonnes& m, std::uint32_t numero, const TPage& page,
                             bool portrait);
void InitialiserMemoireLargeurs(TMagasinColonnes& m, const TPage& page, bool portrait);
void RestaurerLargeursOrientation(TMagasinColonnes& m, bool portrait);
void PasserEnPortrait(TMagasinColonnes& m, const TPage& page, bool portrait);
void PasserEnPaysage(TMagasinColonnes& m, const TPage& page, bool portrait);
void ChangerMarges(TMagasinColonnes& m, const TPage& page, bool portrait);
void AjusterLargeursAuxMarges(TMagasinColonnes& m, bool portrait, std::int32_t nouvelle,
                              std::int32_t ancienne);
void EnregistrerOrdreColonnes(TMagasinColonnes& m, const std::vector<std::uint32_t>& ordre);
void EnregistrerLargeurColonne(TMagasinColonnes& m, std::uint32_t numero, std::int32_t pixels,
                               const TPage& page, bool portrait);
std::int32_t DecalageZone(const TMagasinColonnes& m, std::int32_t a, std::int32_t b);
bool AppliquerLargeurSaisie(TMagasinColonnes& m, std::uint32_t numero,
                            std::optional<std::string> saisie, const TPage& page, bool portrait);

// ---- The column records of a print list kind in a work group

std::vector<std::uint32_t> RecordsParRang(std::uint8_t groupe, std::uint8_t genre);
// Ranks 1..n in rank order, a rank outside 1..100 (a ".CFG" may hold any)
// after the others, so that every record has its place in the memory.
void NormaliserRangs(std::uint8_t groupe, std::uint8_t genre);

// A record's width stored for both orientations (the other one scaled by
// the two printable widths; unchanged while the divisor is 0).
void MemoriserLargeur(const TColonneListe& c, bool portrait);
void MemoriserLargeurColonne(std::uint32_t numero, const TPage& page, bool portrait);
void InitialiserMemoireLargeurs(const TPage& page, bool portrait, std::uint8_t groupe,
                                std::uint8_t genre);
// Every offered record's pixel width taken back from the memory for that
// orientation.
void RestaurerLargeursOrientation(std::uint8_t groupe, std::uint8_t genre, bool portrait);
// Orientation buttons: the orientation's printable width and reference
// from the page, the widths of that orientation back from the memory;
// nothing when the panel is not in that orientation. The gauge's caption.
void PasserEnPortrait(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre);
void PasserEnPaysage(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre);
std::string TexteJauge(bool portrait);
// Margin edits: every record's pixel width scaled by old div new printable
// width, so that it keeps its millimetres (unchanged while the new width
// is 0), then stored in the memory.
void ChangerMarges(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre);
void AjusterLargeursAuxMarges(std::uint8_t groupe, std::uint8_t genre, bool portrait,
                              std::int32_t nouvelle, std::int32_t ancienne);

// The organiser's columns: the records offered and printed, in rank order,
// that the member draws.
struct TColonneOrganiseur {
  std::uint32_t Numero = 0;
  std::string Nom;
  std::int32_t Largeur = 0;
  bool Saisissable = false;
};
using TDessinee = std::function<bool(std::string_view nom)>;
std::vector<TColonneOrganiseur> ColonnesOrganiseur(std::uint8_t groupe, std::uint8_t genre,
                                                   const TDessinee& dessinee = {});
std::vector<TColonneOrganiseur> ColonnesOrganiseur(const TMagasinColonnes& m,
                                                   const TDessinee& dessinee = {});

// After the user dragged a column: the organiser's record numbers in their
// new order take ranks 1..k, every other record the following ones in its
// former order.
void EnregistrerOrdreColonnes(std::uint8_t groupe, std::uint8_t genre,
                              const std::vector<std::uint32_t>& ordre);
// After the user resized a column in the organiser.
void EnregistrerLargeurColonne(std::uint32_t numero, std::int32_t pixels, const TPage& page,
                               bool portrait);

// How far the gauge and the red line move when the organiser's first
// visible column goes from a to b (0-based): the pixel widths of the
// records of ranks min + 1 to max, leftward when a < b.
std::int32_t DecalageZone(std::uint8_t groupe, std::uint8_t genre, std::int32_t a, std::int32_t b);
// The gauge's new left (never above 0) and the separator's.
void DecalerZoneImprimee(std::int32_t decalage, std::int32_t& gaucheJauge,
                         std::int32_t& gaucheSeparateur);

// ---- The transfer panel

struct TContenuTransfert {
  std::vector<std::uint32_t> Disponibles, Imprimees;
};
// The offered records (those of the catalogue's columns, when `colonne`
// says which) as the two lists show them.
TContenuTransfert ContenuTransfert(std::uint8_t groupe, std::uint8_t genre,
                                   const TDessinee& colonne = {});
TContenuTransfert ContenuTransfert(const TMagasinColonnes& m, const TDessinee& colonne = {});
// After the user moved columns between the lists: the printed ones take
// ranks 1..k and bit 1, the available ones the following ranks without bit
// 1, the records not offered the ranks after them (by rank, or by name).
void RenumeroterApresTransfert(std::uint8_t groupe, std::uint8_t genre,
                               const TContenuTransfert& contenu, bool indisponiblesParNom = false);
void RenumeroterApresTransfert(TMagasinColonnes& m, const TContenuTransfert& contenu,
                               bool indisponiblesParNom = false);

// ---- A typed width

// A text read as a width in millimetres: blanks removed, a whole number
// above 0. Refused with the message of the first key (null or negative) or
// of the second (not a whole number); the message shown.
std::optional<std::int32_t> LireLargeurSaisie(std::string texte, bool avecMessage = true);
// A typed width validated (`saisie`: the text; absent: the entry cancelled,
// the prefilled millimetres apply): the record takes the pixel width of
// those millimetres; false when the text was refused (nothing stored).
bool AppliquerLargeurSaisie(std::uint32_t numero, std::optional<std::string> saisie,
                            const TPage& page, bool portrait);

// ---- A page band's columns

struct TColonneBande {
  std::uint32_t Numero = 0;
  std::string Nom;
  double Largeur = 0;  // tenths of a millimetre
};
// The printed records that the member draws, in rank order, each F x its
// pixels wide, until the pixels offered: the column that crosses them is
// cut to what is left and none follows (the records keep their widths).
std::vector<TColonneBande> ColonnesBande(std::uint8_t groupe, std::uint8_t genre, const TPage& page,
                                         bool portrait, const TDessinee& dessinee);
std::vector<TColonneBande> ColonnesBande(const TMagasinColonnes& m, const TPage& page,
                                         bool portrait, const TDessinee& dessinee);

// The page title followed by the period in brackets, without its outer
// blanks.
std::string TitreAvecPeriode(const std::string& titre, const std::string& periode);

void Initialiser();

}  // namespace WinImpListeColonneImpression
}  // namespace zem
