#pragma once
// The SMS gateway's side of the program that needs no network: the
// identifiers of the messages and the wording of their statuses.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"

namespace zem::GestionSMS {

// Status of a message accepted by the gateway, not yet delivered (also of a
// new record); delivered; refused by the program before sending.
inline constexpr std::int32_t StatutEnvoye = -1;
inline constexpr std::int32_t StatutRecu = 0;
inline constexpr std::int32_t StatutRefuse = 100;

// "yymmddhhnnss" of now, then the number modulo 1,000 on three digits.
std::string NouveauPNSMID(std::uint32_t Numero);
// The moment an identifier holds, to the second; 0 when it holds none.
TDateTime DatePNSMID(std::string_view PNSMID);
// "Envoyé" (with " - " and the reason when there is one), "Reçu", the
// reason, or "Erreur inconnue (Statut=n)" when a status comes without one.
std::string LibelleStatutSMS(std::int32_t CodeStatut, std::string_view Erreur);

void Initialiser();

}  // namespace zem::GestionSMS
