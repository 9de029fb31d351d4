#pragma once
// The parents' wishes print of the meetings (print number 8020201 for the
// list of the wishes, 8020202 for the sheet each parent fills in): its
// options as the print's settings hold them, the rows of the wishes of the
// chosen students' meetings (one list per student, or per parent when they
// meet apart, or one list for all with the student and parents columns),
// the rows of the parents' sheets (one sheet a parent, whatever his number
// of children), and the level headings cut to their column in three widths.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "features/meetings/WinAffRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "print/framework/LignesImpression.h"

namespace zem {

// A printed row. Genre: "TListe", "TCol1", "TCol2", "Liste" (the list);
// "Entete", "Fiche", "Legende", "Grille" (a parent's sheet); or empty.
struct TLigneImpDesiderataParentsEleves {
  std::string Genre;
  std::string Texte;  // up to 255 characters
  std::uint32_t Responsable1 = 0, Responsable2 = 0, Eleve = 0, Professeur = 0, Matiere = 0;
  std::uint8_t Etat = 3;
  std::uint8_t VoeuParents = 1, VoeuProfesseur = 1;
  // Which parents the sheet addresses (1 the first, 2 the second, 3 both),
  // the sheet's page this row starts and its pages.
  std::int32_t Cote = 1, PageFiche = 1, PagesFiche = 1;
  // The sheet's students (legend, grid) or the place of the first student
  // of a table row among them.
  std::int32_t Nombre = 0;
  std::int32_t HauteurEntete = 0;  // lines of the letter head (its first row)
  std::int32_t Rappel = 0;         // the other parent gets a sheet too
  // The sheet among those of the print (its parent, students, meetings).
  std::int32_t Fiche = -1;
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

// The window-envelope layout: the address where the window lies, asked for
// and possible (portrait only).
bool EnveloppeAFenetre(const TOptions& options, bool portrait);
// The lines of a sheet's letter head for that many students.
int HauteurEntete(const TOptions& options, bool fenetre, int lignesIntroduction, int lignesParPage,
                  int eleves);

// One parent's sheet: to whom, about which students (the most meetings
// first) and their meetings as the sheet lists them.
struct TFicheResponsable {
  std::uint32_t Responsable = 0, Autre = 0;
  int Cote = 3;
  bool Rappel = false;
  std::vector<std::uint32_t> Eleves;
  std::vector<std::vector<TLigneRencontre>> Rencontres;  // per student
  // Students of the parent in the session, as first or second parent.
  int ElevesDuResponsable = 0;
  // Some meeting's teacher is a main teacher of the meeting's class.
  bool AvecProfPrincipal = false;
};
struct TMiseEnPageFiche {
  bool Fenetre = false;
  int LignesIntroduction = 0;
  double HauteurLigne = 0;  // tenths of a millimetre
};
// The room the unavailability grid needs below the tables (60 mm), on the
// lines left on the page once the two blank lines before it are spent.
bool PlacePourGrille(int lignesParPage, int position, bool plusieurs, double hauteurLigne);
// The sheets of the students' parents who receive the meetings' letters,
// each parent once; their rows added. The sorting column orders each
// table's meetings.
std::vector<TFicheResponsable> RemplirFiches(TLignesImpDesiderataParentsEleves& lignes,
                                             const std::vector<std::uint32_t>& eleves, const TOptions& options,
                                             const TMiseEnPageFiche& miseEnPage, const std::string& colonneTri);
// The teacher is one of the two main teachers of the class.
bool EstProfPrincipal(std::uint32_t professeur, std::uint32_t classe);

// Shared with the teachers' wishes print: a text of the options' bytes (its
// length byte and its characters) written and read; the block of the older
// settings (the introduction, then the four legends) read from a stream,
// false when it ends early.
void EcrireTexteOctets(std::vector<std::uint8_t>& octets, std::size_t debut, const std::string& texte,
                       std::size_t capacite);
std::string LireTexteOctets(const std::vector<std::uint8_t>& octets, std::size_t debut, std::size_t capacite);
bool LireTextesBloc(std::istream& flux, std::string& introduction, std::string (&legendes)[4]);
// The return date's default: today, or the school year's last day once past.
TDateTime DateRetourParDefaut();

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
