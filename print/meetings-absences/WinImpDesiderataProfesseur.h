#pragma once
// The teachers' wishes print of the meetings: the list of each chosen
// teacher's meetings with the parents' wish and his own ticked (print number
// 8030201), or the sheet each teacher fills in and sends back (8030202): a
// letter head, the wish levels explained, his students class by class in
// two columns with boxes to tick, and the session's grid to hatch. Its
// options as the print's settings hold them, in their layouts by version.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "features/meetings/WinAffRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "print/framework/LignesImpression.h"

namespace zem {

// A printed line: its code ("T3", "C1", "C2", "T2" for the list; the
// sheet's "R1", "R2", "R1bis", "R2bis", "TIntro", "T1", "D", "L1" to "L5",
// "C1", "C2", "T2C", "T2", "T2E", "T2R1", "C1G"), thirteen cells, the
// meeting's state, the parents' wish, and the page of the teacher's sheet
// with its pages (on each page's first line).
struct TLigneDesiderata {
  std::string Code;
  std::string Cellules[13];  // Cellule1 to Cellule13, up to 100 characters each
  std::uint8_t Etat = 3;
  std::uint8_t VoeuParents = 1;
  std::int32_t Page = 1, NombrePages = 1;
  std::string& Cellule(int n) { return Cellules[n - 1]; }
  const std::string& Cellule(int n) const { return Cellules[n - 1]; }
};

using TLignesDesiderata = TLignesImpression<TLigneDesiderata>;

namespace WinImpDesiderataProfesseur {

inline constexpr std::int32_t NumeroImpressionListe = 8030201, NumeroImpressionFiche = 8030202;

struct TOptions {
  bool SaisieIndisponibilites = false;
  bool DateDeRetour = true;
  TDateTime DateRetour = 0;
  bool ModeDesiderata = true;
  bool UneListeParProf = false;
  bool AvecDureeRencontre = true;
  bool PasDeRencontre = true;
  bool TexteIntroduction = true;
  std::string Introduction;
  std::string Legendes[4];
};
TOptions OptionsParDefaut();
// The options' bytes from 1004 and back; the older layout (up to 11.0.3.2)
// has no duration byte: the option is on and what follows one byte
// earlier.
std::vector<std::uint8_t> OctetsOptions(const TOptions& options);
TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets, bool sansDuree = false);
// The print settings' block of the teachers' wishes (a ".CFG" from 11.0.4
// up to 12.0 alone holds their texts); the records of a file up to 11.0.3.2
// brought to the current layout. False without a stream or when it ends
// early (the default texts then).
bool LireParametresImpression(std::istream* flux, const TypeVersion& version);

// The teacher column: a list for all of two teachers or more.
bool AvecColonneProfesseur(const TOptions& options, std::size_t professeurs);

// One list of the meetings store's rows, with a title line for the teacher
// (0: none); each page opens on the headings; no meeting on a page's last
// three lines; the last page filled.
void ConstruireListeVoeux(TLignesDesiderata& lignes, std::uint32_t professeur);

struct TMiseEnPageFiche {
  int LignesIntroduction = 0;
  double HauteurLigne = 0;  // tenths of a millimetre
};
// The lines the two-column form needs at least on a page: the running
// head, a blank, the two headings and the tallest entry.
inline constexpr int LignesMinimumFiche = 8;
// The sheet of the teacher from the meetings store's rows (sorted by class
// then student), from the top of a page: its letter head and its body.
void ConstruireFiche(TLignesDesiderata& lignes, std::uint32_t professeur, const TOptions& options,
                     const TMiseEnPageFiche& miseEnPage);

// The whole print's lines for the teachers in order; the meetings store
// rebuilt as each needs it. False when a page is too short for the sheet.
// The school year: its key's text, the first and the last year.
std::string TexteAnneeScolaire();

bool ConstruireLignes(TLignesDesiderata& lignes, const std::vector<std::uint32_t>& professeurs,
                      const TOptions& options, const TMiseEnPageFiche& miseEnPage, const std::string& colonneTri);

void Initialiser();

}  // namespace WinImpDesiderataProfesseur
}  // namespace zem
