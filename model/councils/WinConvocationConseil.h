#pragma once
// The convocations of delegates to class councils (table
// CONVOCATIONCONSEIL): a student delegate (kind 2), a parent delegate (3)
// or another participant (4) convened to a council, at most once. A
// convocation goes with its council and with its participant.
//
//   File record, 16 bytes: Ident 0, the council's Ident 4, GenreConvoque
//   8, 9-11 unused, the participant's Ident in the table of its kind 12.
//   Old-format files: 8 bytes, the participant's place in the old
//   participants section 0, the council's place in the old file 4.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {
class TFluxFichier;
}

namespace zem {

struct TConvocationConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t ConseilDeClasse;
  std::uint8_t GenreConvoque;
  std::uint32_t RessourceConvoquee;
};

namespace WinConvocationConseil {

inline constexpr const char* NomTable = "CONVOCATIONCONSEIL";
inline constexpr std::uint8_t CodeTable = 0x28;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3 (GenreConvoque, RessourceConvoquee, ConseilDeClasse), unique; 4
// (ConseilDeClasse, GenreConvoque, RessourceConvoquee).
inline constexpr std::uint32_t IndexParticipant = 3, IndexConseil = 4;
inline constexpr std::uint8_t ChampConvoque = 0x02;

ZEM_ROUTINES_TABLE(TConvocationConseil, ConvocationConseil, ConvocationsConseil,
                   ALaConvocationConseil, DeConvocationsConseil, Courante, ConvocationsConseil);
ZEM_CHAMP_TABLE(ConseilDeClasse, ConvocationConseil, Courante);
ZEM_CHAMP_TABLE(GenreConvoque, ConvocationConseil, Courante);
ZEM_CHAMP_TABLE(RessourceConvoquee, ConvocationConseil, Courante);

// Under 0x80280100; false when the council or the participant is no record,
// or the participant is convened to it already.
bool CreerConvocation(std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant);
bool ChercherConvocation(std::uint8_t genre, std::uint32_t participant, std::uint32_t conseil);
// Under 0x80280202: the participant of the current convocation.
bool ModifierConvoqueCourant(std::uint8_t genre, std::uint32_t participant);
// The convocations of a council, of a participant, each made current
// until the action answers true, the position kept; of the current council,
// of the current record of the kind's table.
bool ParcourirConvocationsDuConseil(std::uint32_t conseil, const std::function<bool()>& action);
bool ParcourirConvocationsDuConseilCourant(const std::function<bool()>& action);
bool ParcourirConvocationsDuParticipant(std::uint8_t genre, std::uint32_t participant,
                                        const std::function<bool()>& action);
bool ParcourirConvocationsDuParticipantCourant(std::uint8_t genre, const std::function<bool()>& action);
// The same kept to the councils of the current session, the council made
// current too (its position kept as well).
bool ParcourirConvocationsDuParticipantDansSessionCourante(std::uint8_t genre, std::uint32_t participant,
                                                           const std::function<bool()>& action);
bool ParcourirConvocationsDuParticipantCourantDansSessionCourante(std::uint8_t genre,
                                                                  const std::function<bool()>& action);
// The kind name of the current convocation ("Elève", "Parent d'élève"...).
std::string GenreConvoqueEnTexte();
// The student delegates of a class convened to a council.
void ConvoquerElevesDeLaClasse(std::uint32_t conseil, std::uint32_t classe);

// Reads an old-format file's convocations (each kept when `stocker` is
// set). `genres` gives, by place in the old participants section, the kind
// each participant became; the participant and the council are translated
// through the correspondences of their tables. A convocation whose place
// names no participant, a president, or a record the file did not give is
// passed over; one that cannot be inserted stops the reading.
void LireConvocationsAncienFormat(TFluxFichier& flux, std::uint32_t nombre,
                                  const std::vector<std::uint8_t>& genres, bool stocker);

void Initialiser();
void Finaliser();

}  // namespace WinConvocationConseil
}  // namespace zem
