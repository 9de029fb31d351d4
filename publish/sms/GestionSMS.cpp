#include "publish/sms/GestionSMS.h"

#include "framework/Traduction.h"

namespace zem::GestionSMS {

namespace {

const Traduction::TTexte TextesGestionSMS[] = {
    {"GestionSMSEnvoye", "Envoyé"},
    {"GestionSMSRecu", "Reçu"},
    {"GestionSMSErreurInconnueStatut", "Erreur inconnue (Statut=%d)"},
};

void DeuxChiffres(std::string& r, int v) {
  r += static_cast<char>('0' + (v / 10) % 10);
  r += static_cast<char>('0' + v % 10);
}

bool LireDeux(std::string_view t, std::size_t position, int& valeur) {
  if (t[position] < '0' || t[position] > '9' || t[position + 1] < '0' || t[position + 1] > '9')
    return false;
  valeur = (t[position] - '0') * 10 + (t[position + 1] - '0');
  return true;
}

}  // namespace

std::string NouveauPNSMID(std::uint32_t Numero) {
  // The moment to the second, taken once so that date and time agree.
  const TDateTime maintenant = Now();
  int annee, mois, jour, heure, minute, seconde, milli;
  DecodeDate(maintenant, annee, mois, jour);
  DecodeTime(maintenant, heure, minute, seconde, milli);
  std::string r;
  for (int v : {annee % 100, mois, jour, heure, minute, seconde}) DeuxChiffres(r, v);
  const std::uint32_t n = Numero % 1000;
  r += static_cast<char>('0' + n / 100);
  DeuxChiffres(r, static_cast<int>(n % 100));
  return r;
}

TDateTime DatePNSMID(std::string_view PNSMID) {
  if (PNSMID.size() < 12) return 0;
  int aa, mm, jj, hh, nn, ss;
  if (!LireDeux(PNSMID, 0, aa) || !LireDeux(PNSMID, 2, mm) || !LireDeux(PNSMID, 4, jj) ||
      !LireDeux(PNSMID, 6, hh) || !LireDeux(PNSMID, 8, nn) || !LireDeux(PNSMID, 10, ss))
    return 0;
  // Two digits of year: the year of the century window around now.
  int annee, mois, jour;
  DecodeDate(Now(), annee, mois, jour);
  int complete = annee - annee % 100 + aa;
  if (complete > annee + 49) complete -= 100;
  if (complete < annee - 50) complete += 100;
  TDateTime date = 0, heure = 0;
  if (!TryEncodeDate(complete, mm, jj, date) || !TryEncodeTime(hh, nn, ss, 0, heure)) return 0;
  return date + heure;
}

std::string LibelleStatutSMS(std::int32_t CodeStatut, std::string_view Erreur) {
  switch (CodeStatut) {
    case StatutEnvoye:
      return Erreur.empty() ? Traduction::Traduire("GestionSMSEnvoye")
                            : Traduction::Traduire("GestionSMSEnvoye") + " - " + std::string(Erreur);
    case StatutRecu:
      return Traduction::Traduire("GestionSMSRecu");
    case StatutRefuse:
      return std::string(Erreur);
    default:
      if (!Erreur.empty()) return std::string(Erreur);
      return Traduction::TraduireFormat("GestionSMSErreurInconnueStatut", CodeStatut);
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesGestionSMS); }

}  // namespace zem::GestionSMS
