#pragma once
// What the meeting sessions list and the session editor do to a session,
// without their screens: the rows in name order, the session under
// edition, the checks of a name and a day, the roundings of the hours, and
// the changes of name, day, hours, meeting length, inter-meeting durations
// and period that keep the meetings and unavailabilities in line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"

namespace zem::WinAffSessionRencontre {

// The sessions in name order: the rows of the list.
std::vector<std::uint32_t> SessionsDansLOrdre();

// The session under edition: the selected one, or the defaults of a new one.
TSessionRencontre& SessionRencontreEditee();
void InitialiserSessionRencontreEditee();
// The session copied into the edited one (the defaults when it is none).
void EditerSessionRencontre(std::uint32_t session);

// ---- Checks of the editor and the in-place entries
// The reasons a day cannot hold a session: the bits of the editor's flags.
inline constexpr int DrapeauNomPris = 1, DrapeauJourNonOuvre = 2, DrapeauJourFerie = 4,
                     DrapeauHorsAnnee = 8;
// The day lies in the school year, is worked and is no public holiday: 0,
// else the bits above (outside the year alone when outside).
int VerifierJourSession(TDateTime jour);
// The name is taken by a session other than `sauf`.
bool NomPris(std::string_view libelle, std::uint32_t sauf);
// The first reason of the flags, in the user's words ("" when none).
std::string TexteDrapeaux(int drapeaux, TDateTime jour);
// The start entered, rounded down to 5 minutes, within [0, 1440 - duree];
// the length entered, rounded up to 5 minutes, within [30, 1440 - debut].
std::int32_t ArrondirDebut(std::int32_t minutes, std::int32_t duree);
std::int32_t ArrondirDuree(std::int32_t minutes, std::int32_t debut);
// A meeting length from 3 to 30 minutes.
bool DureeRencontreAdmise(std::int32_t minutes);

// ---- Changes (each answers whether something was written)
bool ChangerDebutSessionRencontre(std::uint32_t session, std::int32_t nouveauDebut,
                                  std::int32_t nouvelleDuree, bool deplacerRencontres);
bool ChangerDureeSessionRencontre(std::uint32_t session, std::int32_t nouvelleDuree);
// A longer gap that placed meetings break asks: yes unplaces every meeting
// of the session, no keeps them, cancel changes nothing.
bool ChangerDureeInterRencontres(std::uint32_t session, bool professeurs,
                                 std::int32_t nouvelleDuree);
// The editor's validation over the selected session: a change of hours
// that may unplace meetings is confirmed first; then the name, day, start,
// length and meeting length that differ are applied in that order.
bool ModifierSessionRencontre(std::uint32_t session, const TSessionRencontre& editee);
// The in-place name: refused with a message when taken.
bool ModifierLibelleParSaisie(std::uint32_t session, std::string_view texte);
// The in-place day: refused with its message outside the year, on a day
// not worked or a public holiday.
bool ModifierJourParSaisie(std::uint32_t session, TDateTime jour);
bool ModifierPeriodeSession(std::uint32_t session, std::uint32_t periode);
// Deletes the session after the user's yes.
bool SupprimerSessionAvecConfirmation(std::uint32_t session);

// ---- The unavailable minutes painted on the unavailability display
// A grid of one column per clock hour of the session and 12 rows of 5
// minutes: a grid minute is column x 60 + row x 5.
// The minutes of the day a painting from one grid minute to another covers:
// a rectangle of hours x minutes within the hour (each cell 5 minutes),
// kept to the session's hours.
std::vector<std::int32_t> MinutesPeintes(std::uint32_t session, std::int32_t ancre,
                                         std::int32_t courante);
// The minutes made unavailable (or available again) for each element of a
// kind (1 the session's pauses, 2 teachers, 3 parents); an element made
// available without a record is passed over, a record left empty goes.
void PeindreIndisponibilites(std::uint32_t session, std::uint8_t genre,
                             const std::vector<std::uint32_t>& elements,
                             const std::vector<std::int32_t>& minutes, bool indisponible);
// Per minute of the day: 0x40000000 the session is closed; 0x20000000 some
// element is unavailable; 0x10000000 all of them are in the same state.
std::vector<std::uint32_t> MasqueIndisponibilites(std::uint32_t session, std::uint8_t genre,
                                                  const std::vector<std::uint32_t>& elements);

// ---- What the meeting displays show without a session
bool AucuneSessionRencontreCourante();
std::string TexteAucuneSessionRencontre();
// The period's name as the list shows it (the whole year's key for it).
std::string LibellePeriodeSession(std::uint32_t periode);
// Minutes from midnight as hours and minutes ("17h05").
std::string TexteHeure(std::int32_t minutes);

void Initialiser();

}  // namespace zem::WinAffSessionRencontre
