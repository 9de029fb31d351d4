#pragma once
// The rows of the services of the formations shown: one row per
// subject-formation relation with its daughters (sub-services) under it;
// when several formations are shown, identical services of different
// formations share one row, so that a change made on that row reaches every
// relation it stands for. The rows are built from the relations, keyed for
// the sort column and read back in display order; they hold no state of
// their own: every change is made on the relations and the rows built again.
// The services display and the print of the formations' services share them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ShortString.h"

namespace zem {

struct TLigneDetailMEF {
  std::uint32_t RangMEF = 0;  // rank in the formations' code order; 0 shared
  std::uint32_t Matiere = 0;  // 0 on a formation's row
  std::uint32_t Ponderation = 0;
  std::uint32_t Discipline = 0;
  std::int32_t Effectif = 0;
  std::int32_t EffectifParGroupe = 0;  // EffectifsDifferents when merged values disagree
  std::uint32_t DureeMinimum = 0, DureeMaximum = 0;
  std::uint32_t Relation = 0;  // the mother's number for a sub-service
  std::uint32_t DureeDedoublee = 0;
  std::uint32_t DureeClasseEtablissement = 0, DureeDedoubleeEtablissement = 0,
                DureeReduiteEtablissement = 0;
  ShortString<40> Nom;
  std::uint8_t ModaliteDElection = 0;
  bool EstSousService = false;
  bool ADesSousServices = false;
  bool Visible = true;
  bool Desactivee = false;
  bool CreationManuelle = false;
  std::int32_t CleTri = 0, CleTri2 = 0;
  std::vector<std::uint32_t> Relations;  // sorted
};

namespace WinDetailMEF {

inline constexpr std::int32_t EffectifsDifferents = 0xFFFF;
inline constexpr std::int32_t CleMax = 0x7FFFFFFF;
// The columns of the services display, their position being the sort type.
inline constexpr std::uint8_t ColActivation = 0, ColMatiere = 1, ColDiscipline = 2, ColEffectif = 3,
                              ColPonderation = 4, ColModalite = 5, ColDureeClasseGEP = 6,
                              ColDureesMinMax = 7, ColDureeDedoubleeGEP = 8,
                              ColDureeClasseEtab = 9, ColDureeDedoubleeEtab = 10,
                              ColDureeReduiteEtab = 11, ColEffectifParGroupe = 12,
                              ColDureeEleve = 13, NombreColonnes = 14;

// The columns the base's option byte of this display hides: bit 0 the
// weighting, bit 1 the election modality, bit 2 the three programme
// durations.
inline constexpr std::uint8_t MasquerPonderation = 1, MasquerModalite = 2, MasquerDureesGEP = 4;
bool ColonneMasquee(std::uint8_t colonne, std::uint8_t option);

// Unit state: the sort type and whether switched-off services are shown.
std::uint8_t& TypeTriDetail();
bool& AfficherInutilises();

// The rows of the formations given (in that order): each relation added,
// then, with several formations, a row per formation keeping rows of its
// own and the common-subjects row; keyed for TypeTriDetail. The formations'
// numbers that are no record are passed over.
void Construire(const std::vector<std::uint32_t>& mefs);
void Liberer();
bool Existent();
// The keys of every row for that sort type (display order follows).
void CalculerClesDeTri(std::uint8_t type);
// Every row's Visible from AfficherInutilises, then the display order.
void AppliquerVisibilite();

// The rows in display order: visible first, then shared rows before each
// formation's, then by the two keys.
std::size_t NombreLignes();
// The rows shown: all of them, or the visible ones.
std::size_t NombreLignesAffichees();
// Row r (from 1) in display order; null out of range.
const TLigneDetailMEF* Ligne(std::size_t rang);
// The display rank (from 1) of the first row holding that relation; 0 none.
std::size_t RangDeLaRelation(std::uint32_t relation);

// The text of a column of a row.
std::string Texte(const TLigneDetailMEF& ligne, std::uint8_t colonne);

// ---- Changes, each on every relation of a row (then the rows are to be
// built again). False when nothing changed.
// The row's state inverted, its relations' daughters following.
bool BasculerActivation(const TLigneDetailMEF& ligne);
// Every relation of the formations given (with daughters) switched to a
// state, after the question the mix of states asks (the confirmations
// preference followed); false when not confirmed or nothing to change.
bool BasculerActivationDeTous(const std::vector<std::uint32_t>& mefs);
// Daughters: two for a relation without any, else one more.
bool CreerSousServices(const TLigneDetailMEF& ligne);
// The row's relations with their daughters deleted, after the question.
bool SupprimerLigne(const TLigneDetailMEF& ligne);
// The switched-off relations of the formations given deleted.
bool SupprimerInutilises(const std::vector<std::uint32_t>& mefs);
// A subject added to each formation given as a new service made by hand (1 h
// a week for the whole class), the classes following the formation getting
// their service. The count of relations made.
std::size_t AjouterMatiere(std::uint32_t matiere, const std::vector<std::uint32_t>& mefs);

// The values of a row's relations, by column.
enum class TValeurDetail : std::uint8_t {
  Matiere, Discipline, Effectif, EffectifParGroupe, Ponderation, Modalite, DureeClasseGEP,
  DureeDedoubleeGEP, DureeClasseEtab, DureeDedoubleeEtab, DureeReduiteEtab
};
bool ModifierValeur(const TLigneDetailMEF& ligne, TValeurDetail valeur, std::uint32_t nouvelle);
// The programme's range: refused (false) when either is 0 or the maximum is
// below the minimum, the latter told to the user whatever the
// confirmations preference says.
bool ModifierDureesMinMax(const TLigneDetailMEF& ligne, std::uint32_t minimum,
                          std::uint32_t maximum);

void Initialiser();
void Finaliser();

}  // namespace WinDetailMEF
}  // namespace zem
