/*
 * Converts column widths between strip pixels, millimetres and tenths of a millimetre on paper,
 * and keeps ranks and widths of column records consistent while the user edits them. The routines
 * work on a TMagasinColonnes store; the overloads taking a group and a kind wrap the column table
 * in a TMagasinTableColonnes and delegate. They share one state: printable widths, reference
 * widths and a width memory indexed by rank, not by record number. The printable widths have to be
 * computed from a page before a conversion or a memorisation means anything. Edits write the
 * record first, then copy its width into the memory, from which an orientation change reads it
 * back.
 */
#include "print/lists/WinImpListeColonneImpression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpListeColonneImpression {

namespace {

using Traduction::Traduire;

// Pairs of key and French text, registered by Initialiser. Refuser and TexteJauge look some of
// them up by key, so a key renamed here has to be renamed there too.
const Traduction::TTexte Textes[] = {
    {"WinImpListeColonneImpressionOrganisation", "Organisation des colonnes"},
    {"WinImpListeColonneImpressionLargeurNulle", "La largeur d'une colonne ne peut être nulle."},
    {"WinImpListeColonneImpressionLargeurEntiere",
     "La largeur des colonnes doit être une valeur entière."},
    {"FicImpRessourceCoursListeZoneImprimee", "Zone imprimable :"},
    {"FicImpRessourceCoursListeMM", "mm"},
    {"FicImpRessourceCoursListeLabelInstruction1",
     "Déplacez les colonnes par leur titre pour changer leur ordre, élargissez-les par leur bord."},
    {"FicImpRessourceCoursListeLabelInstruction2",
     "Cliquez sur une largeur pour la saisir en millimètres."},
    {"FicImpRessourceCoursListeOption", "Option"},
    {"FicPrLstDisponibles", "Colonnes disponibles"},
    {"FicPrLstImprimees", "Colonnes imprimées"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
};

// All zero until a page is given: the conversions then yield 0 and nothing is scaled.
TEtat etat;

// Null when there is no column table, so Existe answers false instead of failing.
TColonneListe* Record(std::uint32_t numero) {
  return WinColon::Table() ? WinColon::Table()->Article(numero) : nullptr;
}

// Returns a reference, so the same helper reads and assigns the printable width of the orientation
// asked for; Courante(!portrait) reaches the other one.
std::int32_t& Courante(bool portrait) {
  return portrait ? etat.LargeurImprimablePortrait : etat.LargeurImprimablePaysage;
}
// The width the strip's pixels were last laid out for. ChangerMarges needs it as the old width
// when it rescales.
std::int32_t& Reference(bool portrait) {
  return portrait ? etat.LargeurReferencePortrait : etat.LargeurReferencePaysage;
}

// p x a div b, in 64 bits (a ".CFG" may hold any width); b not 0.
std::int32_t Echelle(std::int32_t p, std::int32_t a, std::int32_t b) {
  // The product is taken before the division to keep precision, and the quotient is truncated
  // toward zero: 100 x 190 / 277 gives 68. The clamp makes the narrowing cast well defined.
  const std::int64_t v = static_cast<std::int64_t>(p) * a / b;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

void Refuser(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), "", gmInformation, {mdbOk});
}

}  // namespace

TEtat& Etat() { return etat; }

// The page size is divided by 10 to reach the millimetres of TPage; the margins are taken as they
// are.
TPage PageDuReport(const TQRVCLReport& report) {
  TPage p;
  p.Largeur = report.LargeurPage() / 10.0;
  p.Longueur = report.HauteurPage() / 10.0;
  p.MargeGauche = report.MargeGauche;
  p.MargeDroite = report.MargeDroite;
  p.MargeHaut = report.MargeHaut;
  p.MargeBas = report.MargeBas;
  return p;
}

std::int32_t RecupereLargeurReferencePortrait() { return etat.LargeurReferencePortrait; }
std::int32_t RecupereLargeurReferencePaysage() { return etat.LargeurReferencePaysage; }

// Example in portrait: a 210 x 297 page with margins of 10 all round gives 190 for portrait and
// 277 for landscape. Since the references are overwritten as well, an old reference needed for
// scaling has to be read before this call.
void CalculerLargeursImprimables(const TPage& page, bool portrait) {
  // Rounded down so that the strip never promises more than the page has; margins wider than the
  // page count as 0, not as a negative width.
  const auto plancher = [](double v) { return static_cast<std::int32_t>(std::floor(std::max(0.0, v))); };
  Courante(portrait) = plancher(page.W());
  Courante(!portrait) = plancher(page.H());
  etat.LargeurReferencePortrait = etat.LargeurImprimablePortrait;
  etat.LargeurReferencePaysage = etat.LargeurImprimablePaysage;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// One pixel is added here and taken off again in LargeurEnPixels. With 190 mm printable, 99 pixels
// show 100 x 190 / 417 = 45.6, so 46 mm.
std::int32_t LargeurEnMillimetres(std::int32_t pixels, bool portrait, std::int32_t c) {
  if (c <= 0) return 0;
  return Arrondi(static_cast<double>(static_cast<std::int64_t>(pixels + 1) * Courante(portrait)) / c);
}

// Not an exact inverse of LargeurEnMillimetres: with 190 mm printable, 46 mm gives 101 - 1 = 100
// pixels, though 99 pixels also show 46 mm. A width of 0 mm gives -1, which callers storing the
// result must raise to 0.
std::int32_t LargeurEnPixels(std::int32_t mm, bool portrait, std::int32_t c) {
  const std::int32_t wo = Courante(portrait);
  if (wo <= 0) return 0;
  return Arrondi(static_cast<double>(static_cast<std::int64_t>(mm) * c) / wo) - 1;
}

// When reference and printable width are equal and not 0, this is one less than the strip: 417 - 1
// = 416.
std::int32_t PixelsDisponibles(bool portrait, std::int32_t c) {
  return LargeurEnPixels(Reference(portrait), portrait, c);
}

// With 190 mm printable and 416 pixels, a pixel is worth 1900 / 416, about 4.57 tenths of a
// millimetre. The early return also avoids a division by 0.
double FacteurLargeurPapier(const TPage& page, bool portrait, std::int32_t c) {
  const std::int32_t n = PixelsDisponibles(portrait, c);
  if (n <= 0) return 1.0;
  return page.W() * 10 / n;
}

// ---- The column table's store

std::vector<std::uint32_t> TMagasinTableColonnes::ParRang() const {
  // Without a table the walk is empty, so the routines looping over it do nothing.
  return WinColon::Table() ? WinColon::Table()->ParRang(groupe_, genre_) : std::vector<std::uint32_t>{};
}
std::vector<std::uint32_t> TMagasinTableColonnes::ParNom() const {
  return WinColon::Table() ? WinColon::Table()->ParNom(groupe_, genre_) : std::vector<std::uint32_t>{};
}
bool TMagasinTableColonnes::Existe(std::uint32_t numero) const { return Record(numero) != nullptr; }
// This and the other accessors below dereference the record unchecked: the number must come from
// one of the walks or have passed Existe.
std::string TMagasinTableColonnes::Nom(std::uint32_t numero) const { return Record(numero)->Nom.str(); }
bool TMagasinTableColonnes::Offerte(std::uint32_t numero) const {
  return (Record(numero)->Options & BitOffert) != 0;
}
bool TMagasinTableColonnes::Imprimee(std::uint32_t numero) const {
  return (Record(numero)->Options & BitImprime) != 0;
}
bool TMagasinTableColonnes::Saisissable(std::uint32_t numero) const {
  return (Record(numero)->Options & BitSaisissable) != 0;
}
std::int32_t TMagasinTableColonnes::Rang(std::uint32_t numero) const { return Record(numero)->Rang; }
std::int32_t TMagasinTableColonnes::Largeur(std::uint32_t numero) const {
  return Record(numero)->Largeurs[9];
}
void TMagasinTableColonnes::DefinirRang(std::uint32_t numero, std::int32_t rang) {
  Record(numero)->Rang = rang;
}
void TMagasinTableColonnes::DefinirLargeur(std::uint32_t numero, std::int32_t pixels) {
  Record(numero)->Largeurs[9] = pixels;
}
void TMagasinTableColonnes::DefinirImprimee(std::uint32_t numero, bool imprimee) {
  TColonneListe& c = *Record(numero);
  // Only the printed bit changes: options 7 become 5 when it is cleared. The cast is needed
  // because the bit operators promote to int.
  c.Options = static_cast<std::uint8_t>(imprimee ? c.Options | BitImprime : c.Options & ~BitImprime);
}

// ---- The routines over any store

namespace {

// Stores a width under its rank for the current orientation and derives the other one so that both
// cover about the same millimetres. With 190 portrait and 277 landscape, 100 pixels in portrait
// give 68 in landscape.
void MemoriserRang(std::int32_t rang, std::int32_t p, bool portrait) {
  // Keeps the array index in range; slot 0 stays unused because ranks start at 1.
  if (rang < 1 || rang > RangMax) return;
  auto& m = etat.MemoireLargeurs[static_cast<std::size_t>(rang)];
  const std::int32_t diviseur = Courante(!portrait);
  // In each slot, index 0 is portrait and index 1 landscape; RestaurerLargeursOrientation relies
  // on the same layout.
  m[portrait ? 0 : 1] = p;
  // The other orientation's width derived, while it has one.
  if (diviseur > 0) m[portrait ? 1 : 0] = std::max(1, Echelle(p, Courante(portrait), diviseur));
}

void Memoriser(const TMagasinColonnes& m, std::uint32_t n, bool portrait) {
  MemoriserRang(m.Rang(n), m.Largeur(n), portrait);
}

}  // namespace

// Example: ranks 0, 2, 5, 200 are walked as 2, 5, 0, 200 and become 1, 2, 3, 4. Records beyond the
// hundredth still get a rank, but the width memory ignores them.
void NormaliserRangs(TMagasinColonnes& m) {
  std::vector<std::uint32_t> numeros = m.ParRang();
  // The table orders ranks as unsigned: a negative one is already last.
  std::stable_partition(numeros.begin(), numeros.end(), [&m](std::uint32_t n) {
    const std::int32_t r = m.Rang(n);
    return r >= 1 && r <= RangMax;
  });
  // The counter advances for every record, even one whose rank is already right and is not saved
  // again.
  std::int32_t rang = 0;
  for (const std::uint32_t n : numeros)
    if (m.Rang(n) != ++rang) m.DefinirRang(n, rang);
}

void MemoriserLargeurColonne(const TMagasinColonnes& m, std::uint32_t numero, const TPage& page,
                             bool portrait) {
  // The printable widths come first, because the derived width of the other orientation is scaled
  // by them.
  CalculerLargeursImprimables(page, portrait);
  if (m.Existe(numero)) Memoriser(m, numero, portrait);
}

// The order matters: the printable widths feed the scaling, and the ranks must be settled before
// widths are filed under them. Whatever the memory held for the ranks of offered columns is
// replaced.
void InitialiserMemoireLargeurs(TMagasinColonnes& m, const TPage& page, bool portrait) {
  CalculerLargeursImprimables(page, portrait);
  NormaliserRangs(m);
  for (const std::uint32_t n : m.ParRang())
    if (m.Offerte(n)) Memoriser(m, n, portrait);
}

// Reads the memory by the rank each record has now, so a slot belongs to whichever column holds
// that rank at this moment.
void RestaurerLargeursOrientation(TMagasinColonnes& m, bool portrait) {
  for (const std::uint32_t n : m.ParRang()) {
    const std::int32_t r = m.Rang(n);
    if (!m.Offerte(n) || r < 1 || r > RangMax) continue;
    const std::int32_t p = etat.MemoireLargeurs[static_cast<std::size_t>(r)][portrait ? 0 : 1];
    // A 0 in the memory means there is no width to restore, and the column keeps its own. Equal
    // widths are skipped to spare a save.
    if (p > 0 && p != m.Largeur(n)) m.DefinirLargeur(n, p);
  }
}

namespace {

// Refreshes only the orientation being entered, unlike CalculerLargeursImprimables, then restores
// its widths from the memory.
void Passer(TMagasinColonnes& m, const TPage& page, bool portrait) {
  Courante(portrait) = static_cast<std::int32_t>(std::floor(std::max(0.0, page.W())));
  Reference(portrait) = Courante(portrait);
  RestaurerLargeursOrientation(m, portrait);
}

}  // namespace

// The flag is the panel's orientation, which must already be portrait when this is called;
// otherwise nothing changes.
void PasserEnPortrait(TMagasinColonnes& m, const TPage& page, bool portrait) {
  if (portrait) Passer(m, page, true);
}

void PasserEnPaysage(TMagasinColonnes& m, const TPage& page, bool portrait) {
  if (!portrait) Passer(m, page, false);
}

void ChangerMarges(TMagasinColonnes& m, const TPage& page, bool portrait) {
  // Read before the assignments below, which overwrite it; otherwise old and new would be equal
  // and no width would change.
  const std::int32_t ancienne = Reference(portrait);
  Courante(portrait) = static_cast<std::int32_t>(std::floor(std::max(0.0, page.W())));
  Reference(portrait) = Courante(portrait);
  AjusterLargeursAuxMarges(m, portrait, Courante(portrait), ancienne);
}

void AjusterLargeursAuxMarges(TMagasinColonnes& m, bool portrait, std::int32_t nouvelle,
                              std::int32_t ancienne) {
  // Margins that leave no width: the widths stay until a width comes back.
  if (nouvelle <= 0) return;
  for (const std::uint32_t n : m.ParRang()) {
    if (!m.Offerte(n)) continue;
    // Fewer millimetres on the same strip need more pixels for the same column: from 190 to 170
    // mm, 100 pixels become 111, and both show 46 mm.
    m.DefinirLargeur(n, Echelle(m.Largeur(n), ancienne, nouvelle));
    Memoriser(m, n, portrait);
  }
}

// An empty dessinee filters nothing. The names and widths are copies, so the list does not follow
// later changes to the records.
std::vector<TColonneOrganiseur> ColonnesOrganiseur(const TMagasinColonnes& m,
                                                   const TDessinee& dessinee) {
  std::vector<TColonneOrganiseur> v;
  for (const std::uint32_t n : m.ParRang()) {
    if (!m.Offerte(n) || !m.Imprimee(n)) continue;
    const std::string nom = m.Nom(n);
    if (dessinee && !dessinee(nom)) continue;
    v.push_back({n, nom, m.Largeur(n), m.Saisissable(n)});
  }
  return v;
}

void EnregistrerOrdreColonnes(TMagasinColonnes& m, const std::vector<std::uint32_t>& ordre) {
  // The columns shown take their positions; every other record follows in
  // its former order, so that no two records share a rank (trading ranks
  // with a record not offered could give one to two records).
  const std::vector<std::uint32_t> avant = m.ParRang();
  // Numbers that are no record are dropped without using up a rank. Each number must appear once
  // in ordre, since a repeated one would take two ranks and leave a gap.
  std::vector<std::pair<std::uint32_t, std::int32_t>> rangs;
  std::int32_t rang = 0;
  for (const std::uint32_t n : ordre)
    if (m.Existe(n)) rangs.emplace_back(n, ++rang);
  for (const std::uint32_t n : avant)
    if (std::find(ordre.begin(), ordre.end(), n) == ordre.end()) rangs.emplace_back(n, ++rang);
  // Every rank worked out before any is saved: a store indexed by rank
  // would walk its records anew after each change.
  for (const auto& [n, r] : rangs)
    if (m.Rang(n) != r) m.DefinirRang(n, r);
}

void EnregistrerLargeurColonne(TMagasinColonnes& m, std::uint32_t numero, std::int32_t pixels,
                               const TPage& page, bool portrait) {
  if (!m.Existe(numero)) return;
  // Saved before the memorising call, which reads the width back from the store.
  m.DefinirLargeur(numero, std::max(0, pixels));
  MemoriserLargeurColonne(m, numero, page, portrait);
}

// Example: with widths 80 and 120 at ranks 1 and 2, going from 0 to 2 gives -200, and going from 2
// back to 0 gives 200.
std::int32_t DecalageZone(const TMagasinColonnes& m, std::int32_t a, std::int32_t b) {
  if (a == b) return 0;
  const std::int32_t de = std::min(a, b) + 1, a_ = std::max(a, b);
  std::int64_t s = 0;
  for (const std::uint32_t n : m.ParRang()) {
    const std::int32_t r = m.Rang(n);
    if (r >= de && r <= a_) s += m.Largeur(n);
  }
  // The sum is kept in 64 bits and limited before narrowing, so extreme stored widths cannot
  // overflow; a negative sum counts as no movement.
  const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(s, 0, 1 << 24));
  return a < b ? -d : d;
}

// Both lists inherit rank order from the walk, and RenumeroterApresTransfert numbers records in
// the order of the lists it is given.
TContenuTransfert ContenuTransfert(const TMagasinColonnes& m, const TDessinee& colonne) {
  TContenuTransfert t;
  for (const std::uint32_t n : m.ParRang()) {
    if (!m.Offerte(n)) continue;
    if (colonne && !colonne(m.Nom(n))) continue;
    (m.Imprimee(n) ? t.Imprimees : t.Disponibles).push_back(n);
  }
  return t;
}

void RenumeroterApresTransfert(TMagasinColonnes& m, const TContenuTransfert& contenu,
                               bool indisponiblesParNom) {
  // The full plan is built before anything is written, because the walks and flags it reads depend
  // on the values being changed.
  std::vector<std::tuple<std::uint32_t, std::int32_t, bool>> changes;
  std::int32_t rang = 0;
  for (const std::uint32_t n : contenu.Imprimees)
    if (m.Existe(n)) changes.emplace_back(n, ++rang, true);
  for (const std::uint32_t n : contenu.Disponibles)
    if (m.Existe(n)) changes.emplace_back(n, ++rang, false);
  // One counter runs through all three groups: 3 printed and 2 available columns take 1 to 5, and
  // the records not offered start at 6. These keep their printed bit as it was.
  for (const std::uint32_t n : indisponiblesParNom ? m.ParNom() : m.ParRang())
    if (!m.Offerte(n)) changes.emplace_back(n, ++rang, m.Imprimee(n));
  for (const auto& [n, r, imprimee] : changes) {
    if (m.Imprimee(n) != imprimee) m.DefinirImprimee(n, imprimee);
    if (m.Rang(n) != r) m.DefinirRang(n, r);
  }
}

std::vector<TColonneBande> ColonnesBande(const TMagasinColonnes& m, const TPage& page,
                                         bool portrait, const TDessinee& dessinee) {
  std::vector<TColonneBande> v;
  // Used and offered pixels are compared in 64 bits, so adding large stored widths does not
  // overflow.
  const std::int64_t n = PixelsDisponibles(portrait);
  const double f = FacteurLargeurPapier(page, portrait);
  std::int64_t s = 0;
  for (const std::uint32_t numero : m.ParRang()) {
    if (!m.Offerte(numero) || !m.Imprimee(numero)) continue;
    const std::string nom = m.Nom(numero);
    if (dessinee && !dessinee(nom)) continue;
    // A negative stored width counts as 0 and cannot give room back to the columns after it.
    const std::int64_t p = std::max(0, m.Largeur(numero));
    // With 416 pixels offered and columns of 200, 150 and 100, the third is cut to 416 - 350 = 66.
    // A column that ends exactly on the limit is kept whole, and the next one with a width is left
    // out because nothing remains.
    if (s + p > n) {
      if (n - s > 0) v.push_back({numero, nom, f * static_cast<double>(n - s)});
      break;
    }
    v.push_back({numero, nom, f * static_cast<double>(p)});
    s += p;
  }
  return v;
}

// ---- The column table's records of a print list kind in a work group

std::vector<std::uint32_t> RecordsParRang(std::uint8_t groupe, std::uint8_t genre) {
  return TMagasinTableColonnes(groupe, genre).ParRang();
}

void NormaliserRangs(std::uint8_t groupe, std::uint8_t genre) {
  TMagasinTableColonnes m(groupe, genre);
  NormaliserRangs(m);
}

// Uses the printable widths as they stand; the caller must have computed them.
void MemoriserLargeur(const TColonneListe& c, bool portrait) {
  MemoriserRang(c.Rang, c.Largeurs[9], portrait);
}

void MemoriserLargeurColonne(std::uint32_t numero, const TPage& page, bool portrait) {
  CalculerLargeursImprimables(page, portrait);
  if (const TColonneListe* c = Record(numero)) MemoriserLargeur(*c, portrait);
}

void InitialiserMemoireLargeurs(const TPage& page, bool portrait, std::uint8_t groupe,
                                std::uint8_t genre) {
  TMagasinTableColonnes m(groupe, genre);
  InitialiserMemoireLargeurs(m, page, portrait);
}

void RestaurerLargeursOrientation(std::uint8_t groupe, std::uint8_t genre, bool portrait) {
  TMagasinTableColonnes m(groupe, genre);
  RestaurerLargeursOrientation(m, portrait);
}

void PasserEnPortrait(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  TMagasinTableColonnes m(groupe, genre);
  PasserEnPortrait(m, page, portrait);
}

void PasserEnPaysage(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  TMagasinTableColonnes m(groupe, genre);
  PasserEnPaysage(m, page, portrait);
}

// Shows the whole millimetres held in the state, for example "Zone imprimable : 190 mm" with the
// French texts.
std::string TexteJauge(bool portrait) {
  return Traduire("FicImpRessourceCoursListeZoneImprimee") + " " +
         std::to_string(Courante(portrait)) + " " + Traduire("FicImpRessourceCoursListeMM");
}

void ChangerMarges(const TPage& page, bool portrait, std::uint8_t groupe, std::uint8_t genre) {
  TMagasinTableColonnes m(groupe, genre);
  ChangerMarges(m, page, portrait);
}

void AjusterLargeursAuxMarges(std::uint8_t groupe, std::uint8_t genre, bool portrait,
                              std::int32_t nouvelle, std::int32_t ancienne) {
  TMagasinTableColonnes m(groupe, genre);
  AjusterLargeursAuxMarges(m, portrait, nouvelle, ancienne);
}

std::vector<TColonneOrganiseur> ColonnesOrganiseur(std::uint8_t groupe, std::uint8_t genre,
                                                   const TDessinee& dessinee) {
  return ColonnesOrganiseur(TMagasinTableColonnes(groupe, genre), dessinee);
}

void EnregistrerOrdreColonnes(std::uint8_t groupe, std::uint8_t genre,
                              const std::vector<std::uint32_t>& ordre) {
  TMagasinTableColonnes m(groupe, genre);
  EnregistrerOrdreColonnes(m, ordre);
}

void EnregistrerLargeurColonne(std::uint32_t numero, std::int32_t pixels, const TPage& page,
                               bool portrait) {
  TColonneListe* c = Record(numero);
  if (!c) return;
  // Must precede the memorising call, which looks the record up again and files the width found
  // there.
  c->Largeurs[9] = std::max(0, pixels);
  MemoriserLargeurColonne(numero, page, portrait);
}

std::int32_t DecalageZone(std::uint8_t groupe, std::uint8_t genre, std::int32_t a, std::int32_t b) {
  return DecalageZone(TMagasinTableColonnes(groupe, genre), a, b);
}

// The gauge stops at 0 while the separator takes the full shift: from -50 with a shift of 80, the
// gauge ends at 0 and the separator still moves by 80.
void DecalerZoneImprimee(std::int32_t decalage, std::int32_t& gaucheJauge,
                         std::int32_t& gaucheSeparateur) {
  gaucheJauge = std::min(0, gaucheJauge + decalage);
  gaucheSeparateur += decalage;
}

TContenuTransfert ContenuTransfert(std::uint8_t groupe, std::uint8_t genre,
                                   const TDessinee& colonne) {
  return ContenuTransfert(TMagasinTableColonnes(groupe, genre), colonne);
}

void RenumeroterApresTransfert(std::uint8_t groupe, std::uint8_t genre,
                               const TContenuTransfert& contenu, bool indisponiblesParNom) {
  TMagasinTableColonnes m(groupe, genre);
  RenumeroterApresTransfert(m, contenu, indisponiblesParNom);
}

std::optional<std::int32_t> LireLargeurSaisie(std::string texte, bool avecMessage) {
  // Spaces inside the text go too, so "1 2" reads as 12. Other blanks, such as tabs, stay and
  // cause a refusal.
  texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
  std::size_t i = 0;
  // Also true for a plus sign: it only tells that there is a sign to skip before the digits.
  const bool negatif = !texte.empty() && (texte[0] == '-' || texte[0] == '+');
  if (negatif) i = 1;
  const bool chiffres = i < texte.size() &&
                        std::all_of(texte.begin() + static_cast<std::ptrdiff_t>(i), texte.end(),
                                    [](char ch) { return ch >= '0' && ch <= '9'; });
  // An empty text or a lone sign ends here too, so the later look at the first character always
  // has one.
  if (!chiffres) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurEntiere");
    return std::nullopt;
  }
  // At most 3 characters are typed: no overflow; a long text is refused.
  if (texte.size() - i > 9) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurEntiere");
    return std::nullopt;
  }
  std::int32_t v = std::stoi(texte.substr(i));
  if (texte[0] == '-') v = -v;
  // "00" or "-5" is no more a width than "0".
  if (v <= 0) {
    if (avecMessage) Refuser("WinImpListeColonneImpressionLargeurNulle");
    return std::nullopt;
  }
  return v;
}

bool AppliquerLargeurSaisie(TMagasinColonnes& m, std::uint32_t numero,
                            std::optional<std::string> saisie, const TPage& page, bool portrait) {
  if (!m.Existe(numero)) return false;
  // The prefilled value, used when no text is given. Going through millimetres and back can shift
  // the stored width slightly, for example from 99 to 100 pixels with 190 mm printable.
  std::int32_t mm = LargeurEnMillimetres(m.Largeur(numero), portrait);
  if (saisie) {
    const std::optional<std::int32_t> lu = LireLargeurSaisie(*saisie);
    if (!lu) return false;
    mm = *lu;
  }
  // With 190 mm printable, a typed 50 gives 110 - 1 = 109 pixels. The conversion uses the
  // printable width already in the state, since the page is only read by the next call. The lower
  // bound catches the -1 that 0 mm yields.
  m.DefinirLargeur(numero, std::max(0, LargeurEnPixels(mm, portrait)));
  MemoriserLargeurColonne(m, numero, page, portrait);
  return true;
}

bool AppliquerLargeurSaisie(std::uint32_t numero, std::optional<std::string> saisie,
                            const TPage& page, bool portrait) {
  // The number names the record, whatever its work group and kind: the
  // store's walks are not used.
  TMagasinTableColonnes m(0, 0);
  return AppliquerLargeurSaisie(m, numero, std::move(saisie), page, portrait);
}

std::vector<TColonneBande> ColonnesBande(std::uint8_t groupe, std::uint8_t genre, const TPage& page,
                                         bool portrait, const TDessinee& dessinee) {
  return ColonnesBande(TMagasinTableColonnes(groupe, genre), page, portrait, dessinee);
}

std::string TitreAvecPeriode(const std::string& titre, const std::string& periode) {
  // The period is trimmed of spaces only: " mars " gives "(mars)". One that is empty or all spaces
  // gives "()", and the test keeps substr from being called with npos, which would throw.
  const std::size_t debut = periode.find_first_not_of(' ');
  const std::string p =
      debut == std::string::npos ? std::string() : periode.substr(debut, periode.find_last_not_of(' ') - debut + 1);
  return titre + " (" + p + ")";
}

// Also clears the width memory and the printable widths, so a page has to be supplied again
// afterwards.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  etat = TEtat{};
}

}  // namespace zem::WinImpListeColonneImpression
