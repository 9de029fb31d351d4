#pragma once
// The parents' wishes print of the meetings (print number 8020201 for the
// list of the wishes): its options as the print's settings hold them, the
// rows of the wishes of the chosen students' meetings (one list per
// student, or per parent when they meet apart, or one list for all with
// the student and parents columns), and the level headings cut to their
// column in three widths.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "print/framework/LignesImpression.h"

namespace zem {

// A printed row. Genre: "TListe", "TCol1", "TCol2", "Liste", or empty.
struct TLigneImpDesiderataParentsEleves {
  std::string Genre;
  std::string Texte;  // up to 255 characters
  std::uint32_t Responsable1 = 0, Responsable2 = 0, Eleve = 0, Professeur = 0, Matiere = 0;
  std::uint8_t Etat = 3;
  std::uint8_t VoeuParents = 1, VoeuProfesseur = 1;
};

using TLignesImpDesiderataParentsEleves = TLignesImpression<TLigneImpDesiderataParentsEleves>;

namespace WinImpDesiderataParentsEleves {

inline constexpr std::int32_t NumeroImpressionListe = 8020201, NumeroImpressionFiche = 8020202;
inline constexpr std::size_t CapaciteIntroduction = 225, CapaciteLegende = 63;

// The options both modes share, from byte 1004 of their settings.
struct TOptions {
  bool AdresseDesParents = true;
  bool EnveloppeAFenetre = true;
  bool SaisieIndisponibilites = false;
  bool DateDeRetour = true;
  TDateTime DateRetour = 0;
  bool ModeDesiderata = true;
  bool UneListeParEleve = false;
  bool TexteIntroduction = true;
  std::string Introduction;
  bool PasDeRencontre = true;
  bool PrenomProf = true;
  bool NomProfPrincipal = false;
  std::string Legendes[4];
  bool DesiderataProf = false;
};
// The defaults: the return date today, or the school year's last day once
// it is past; the texts of their keys.
TOptions OptionsParDefaut();
// The options' bytes (1004 to 1504 of the record) and back.
std::vector<std::uint8_t> OctetsOptions(const TOptions& options);
TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets);

// The options of a record written from 11.0.4 up to 12.0, which holds no
// texts (the meetings' own four options follow the introduction's switch at
// once; the teacher's wish is not there): those texts given.
TOptions OptionsDesOctetsAnciens(const std::vector<std::uint8_t>& octets, const std::string& introduction,
                                 const std::string (&legendes)[4]);
// The print settings' block of the parents' wishes (a ".CFG" from 11.0.4 up
// to 12.0 alone holds it: the introduction and the four legend texts, each
// a length byte and its characters), read for a file of that version: the
// texts go into both prints' records, whose options are taken from their
// older layout. False without a stream, or when it ends early (the default
// texts are then given).
bool LireParametresImpression(std::istream* flux, const TypeVersion& version);

// The student and parents columns: a list for all of two students or more,
// or of one whose parents meet apart.
bool PlusieursResponsables(const std::vector<std::uint32_t>& eleves, bool uneListeParEleve);

// The rows of the students' wishes, in that order; the meetings store
// rebuilt for each list and sorted by the column.
void Remplir(TLignesImpDesiderataParentsEleves& lignes, const std::vector<std::uint32_t>& eleves,
             bool uneListeParEleve, const std::string& colonneTri);

// The title of a level (0 optional, 1 wished, 2 priority) in the widest of
// its three forms that fits: the long text when the longest one fits, else
// the short ones followed by ".", else the letters.
std::string TitreNiveau(int niveau, const std::function<bool(const std::string&)>& tient);

void Initialiser();

}  // namespace WinImpDesiderataParentsEleves
}  // namespace zem
