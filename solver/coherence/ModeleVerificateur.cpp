/*
 * Answers lookups on the checker's copy without changing it. Resources and courses are found by a
 * linear search on their number, because their position in the list is not their number, while
 * parts, calendars and days are indexed directly. An unknown key gives a neutral answer (null,
 * empty, 0, false, whole year, worked) instead of an error.
 */
#include "solver/coherence/ModeleVerificateur.h"

#include <algorithm>

namespace zem {

const std::vector<TRessourceVerif>& TBaseVerification::DuGenre(std::uint8_t genre) const {
  static const std::vector<TRessourceVerif> aucune;
  switch (genre) {
    case GenreProfesseur:
      return Professeurs;
    case GenreClasse:
      return Classes;
    case GenreSalle:
      return Salles;
    default:
      return aucune;
  }
}

const TRessourceVerif* TBaseVerification::Ressource(std::uint8_t genre, std::uint32_t numero) const {
  const std::vector<TRessourceVerif>& liste = DuGenre(genre);
  const auto it = std::find_if(liste.begin(), liste.end(),
                               [numero](const TRessourceVerif& r) { return r.Numero == numero; });
  // Points into the list itself, so adding to or reordering that list invalidates the result.
  return it == liste.end() ? nullptr : &*it;
}

const TCoursVerif* TBaseVerification::CoursNumero(std::uint32_t numero) const {
  const auto it = std::find_if(Cours.begin(), Cours.end(),
                               [numero](const TCoursVerif& c) { return c.Numero == numero; });
  return it == Cours.end() ? nullptr : &*it;
}

std::string TBaseVerification::NomRessource(std::uint8_t genre, std::uint32_t numero) const {
  // Parts have no resource list, so their names are indexed by number.
  if (genre == GenrePartieDeClasse)
    return numero < NomsParties.size() ? NomsParties[numero] : std::string();
  const TRessourceVerif* r = Ressource(genre, numero);
  return r != nullptr ? r->Nom : std::string();
}

std::uint32_t TBaseVerification::ClassePartie(std::uint32_t partie) const {
  return partie < ClasseDePartie.size() ? ClasseDePartie[partie] : 0;
}

bool TBaseVerification::RelationParties(std::uint32_t premiere, std::uint32_t seconde) const {
  // The pair is ordered: a recorded (2, 5) does not answer for (5, 2).
  return std::find(RelationsParties.begin(), RelationsParties.end(),
                   std::make_pair(premiere, seconde)) != RelationsParties.end();
}

const std::vector<TSemaines>& TBaseVerification::Periodes(std::uint32_t calendrier) const {
  static const std::vector<TSemaines> annee{Hebdo::Annee};
  // A calendar stored without periods falls back to the whole year, as an out-of-range one does.
  if (calendrier < Calendriers.size() && !Calendriers[calendrier].empty()) return Calendriers[calendrier];
  return annee;
}

bool TBaseVerification::DemiJourneeTravaillee(std::int32_t jour, int moitie) const {
  if (jour < 0 || static_cast<std::size_t>(jour) >= Jours.size()) return true;
  const TJourVerif& j = Jours[static_cast<std::size_t>(jour)];
  return moitie == 0 ? !j.MatinNonTravaille : !j.ApresMidiNonTravaille;
}

bool TBaseVerification::PlaceNonOuvree(std::int32_t place) const {
  const std::int32_t parJour = Geometrie.PlacesParJour;
  if (parJour <= 0 || place < 0) return false;
  const std::int32_t d = place / parJour, s = place % parJour;
  if (d >= static_cast<std::int32_t>(Jours.size())) return false;
  const TJourVerif& j = Jours[static_cast<std::size_t>(d)];
  // With DebutMidi 4 and FinMidi 6, an unworked morning closes places 0 to 3 and an unworked
  // afternoon those from 6; places 4 and 5 close only when both are unworked.
  return (s < static_cast<std::int32_t>(DebutMidi) && j.MatinNonTravaille) ||
         (s >= static_cast<std::int32_t>(FinMidi) && j.ApresMidiNonTravaille) ||
         (j.MatinNonTravaille && j.ApresMidiNonTravaille);
}

}  // namespace zem
