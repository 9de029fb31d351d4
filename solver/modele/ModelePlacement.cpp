#include "solver/modele/ModelePlacement.h"

#include <algorithm>

namespace zem {

namespace {

template <class T>
void Agrandir(std::vector<T>& v, std::uint32_t n) {
  if (v.size() <= n) v.resize(static_cast<std::size_t>(n) + 1, T{});
}

// The offsets of a flat list grouped by owner (owner i owns elements
// debut[i] .. debut[i + 1] - 1), the elements kept in the order given.
void Grouper(std::uint32_t nombreProprietaires, const std::vector<std::uint32_t>& proprietaires,
             std::vector<std::uint32_t>& debut, std::vector<std::uint32_t>& liste) {
  debut.assign(static_cast<std::size_t>(nombreProprietaires) + 2, 0);
  for (std::size_t e = 1; e < proprietaires.size(); ++e) {
    const std::uint32_t p = proprietaires[e];
    if (p != 0 && p <= nombreProprietaires) ++debut[p + 1];
  }
  for (std::size_t i = 1; i < debut.size(); ++i) debut[i] += debut[i - 1];
  liste.assign(debut.back(), 0);
  std::vector<std::uint32_t> suivant(debut.begin(), debut.end() - 1);
  for (std::size_t e = 1; e < proprietaires.size(); ++e) {
    const std::uint32_t p = proprietaires[e];
    if (p != 0 && p <= nombreProprietaires) liste[suivant[p]++] = static_cast<std::uint32_t>(e);
  }
}

}  // namespace

TGeometrie TGeometrie::De(std::int32_t jours, std::int32_t heuresParJour,
                          std::int32_t placesParJour) {
  TGeometrie g;
  g.NombreJours = jours;
  g.DernierJour = jours - 1;
  g.NombreHeures = heuresParJour;
  g.PlacesParHeure = heuresParJour != 0 ? placesParJour / heuresParJour : 0;
  g.PlacesParJour = placesParJour;
  g.DernierePlaceDuJour = placesParJour - 1;
  g.PlacesParSemaine = placesParJour * jours;
  g.DernierePlaceDeLaSemaine = g.PlacesParSemaine - 1;
  g.DernierMotDesPlaces = g.PlacesParSemaine >> 5;
  g.NombreDeMotsDesPlaces = g.DernierMotDesPlaces + 1;
  return g;
}

std::uint32_t TModelePlacement::AjouterCours(const TCoursModele& c) {
  const auto n = static_cast<std::uint32_t>(Duree.size());
  CoursExiste.push_back(1);
  Duree.push_back(c.Duree);
  Periode.push_back(c.Periode);
  Parente.push_back(c.Parente);
  CoursPere.push_back(c.Parente == CoursFils ? c.CoursPere : n);
  Place.push_back(c.Place);
  Etat.push_back(c.Etat);
  DomainePotentiel.push_back(c.DomainePotentiel & Hebdo::Annee);
  DomaineCours.push_back(c.DomaineCours & Hebdo::Annee);
  return n;
}

std::uint32_t TModelePlacement::AjouterLien(std::uint32_t cours, std::uint8_t genre,
                                            std::uint32_t ressource, TSemaines semaines,
                                            std::int32_t poids) {
  const auto n = static_cast<std::uint32_t>(LienCours.size());
  LienCours.push_back(cours);
  LienGenre.push_back(genre);
  LienRessource.push_back(ressource);
  LienSemaines.push_back(semaines & Hebdo::Annee);
  LienPoids.push_back(poids);
  return n;
}

void TModelePlacement::DefinirPartie(std::uint32_t partie, std::uint32_t classe) {
  Agrandir(ClasseDePartie, partie);
  ClasseDePartie[partie] = classe;
}

void TModelePlacement::DefinirSalle(std::uint32_t salle, std::uint32_t groupeDeSalles) {
  Agrandir(GroupeDeSallesDeLaSalle, salle);
  GroupeDeSallesDeLaSalle[salle] = groupeDeSalles;
}

void TModelePlacement::AjouterComposanteGroupe(std::uint32_t groupe, std::uint8_t genre,
                                               std::uint32_t numero) {
  ComposantesGroupes.push_back({groupe, genre, numero});
}

void TModelePlacement::AjouterRelationParties(std::uint32_t partie1, std::uint32_t partie2) {
  RelationsParties.emplace_back(partie1, partie2);
}

void TModelePlacement::Indexer() {
  const std::uint32_t n = NombreCours();
  std::vector<std::uint32_t> peres(Duree.size(), 0);
  for (std::uint32_t c = 1; c <= n; ++c)
    if (CoursExiste[c] != 0 && Parente[c] == CoursFils) peres[c] = CoursPere[c];
  Grouper(n, peres, DebutEnfants, ListeEnfants);
  std::vector<std::uint32_t> cours(LienCours);
  for (std::size_t l = 1; l < cours.size(); ++l)
    if (!EstCours(cours[l])) cours[l] = 0;
  Grouper(n, cours, DebutLiens, ListeLiens);
  std::sort(ComposantesGroupes.begin(), ComposantesGroupes.end());
  std::sort(RelationsParties.begin(), RelationsParties.end());
}

std::span<const std::uint32_t> TModelePlacement::Enfants(std::uint32_t cours) const {
  if (cours + 1 >= DebutEnfants.size()) return {};
  return std::span<const std::uint32_t>(ListeEnfants)
      .subspan(DebutEnfants[cours], DebutEnfants[cours + 1] - DebutEnfants[cours]);
}

std::span<const std::uint32_t> TModelePlacement::LiensDuCours(std::uint32_t cours) const {
  if (cours + 1 >= DebutLiens.size()) return {};
  return std::span<const std::uint32_t>(ListeLiens)
      .subspan(DebutLiens[cours], DebutLiens[cours + 1] - DebutLiens[cours]);
}

std::int32_t TModelePlacement::PlaceCours(std::uint32_t cours) const {
  const std::int32_t aucune = Geometrie.PlacesParSemaine;
  if (!EstCours(cours)) return aucune;
  if (Parente[cours] != CoursFils) return Place[cours] < aucune ? Place[cours] : aucune;
  const std::uint32_t pere = CoursPere[cours];
  if (!EstCours(pere) || Place[pere] >= aucune) return aucune;
  const std::int32_t place = Place[pere] + Place[cours];
  return place >= 0 && place < aucune ? place : aucune;
}

TSemaines TModelePlacement::DomaineDeSemaine(std::uint8_t periode) const {
  if (periode == SemaineA) return SemainesFrequences[1];
  if (periode == SemaineB) return SemainesFrequences[2];
  return SemainesFrequences[0];
}

std::uint32_t TModelePlacement::ClassePartie(std::uint32_t partie) const {
  return partie < ClasseDePartie.size() ? ClasseDePartie[partie] : 0;
}

bool TModelePlacement::GroupeContient(std::uint32_t groupe, std::uint8_t genre,
                                      std::uint32_t numero) const {
  return std::binary_search(ComposantesGroupes.begin(), ComposantesGroupes.end(),
                            TComposante{groupe, genre, numero});
}

bool TModelePlacement::SalleDansGroupe(std::uint32_t salle, std::uint32_t groupe) const {
  // Room groups nest; a loop in the data would never end without the bound.
  std::size_t pas = GroupeDeSallesDeLaSalle.size();
  for (std::uint32_t s = salle; s != 0 && s < GroupeDeSallesDeLaSalle.size() && pas-- > 0;) {
    s = GroupeDeSallesDeLaSalle[s];
    if (s == groupe) return true;
  }
  return false;
}

bool TModelePlacement::RessourcesSeChevauchent(std::uint8_t genre1, std::uint32_t numero1,
                                               std::uint8_t genre2, std::uint32_t numero2) const {
  if (genre1 == genre2 && numero1 == numero2) return true;
  if (genre1 > genre2) {
    std::swap(genre1, genre2);
    std::swap(numero1, numero2);
  }
  switch (genre1) {
    case GenreGroupe:
      return (genre2 == GenreClasse || genre2 == GenrePartieDeClasse) &&
             GroupeContient(numero1, genre2, numero2);
    case GenreClasse:
      return genre2 == GenrePartieDeClasse && ClassePartie(numero2) == numero1 && numero1 != 0;
    case GenrePartieDeClasse:
      if (genre2 != GenrePartieDeClasse) return false;
      if (ClassePartie(numero1) == 0 || ClassePartie(numero1) != ClassePartie(numero2))
        return false;
      return std::binary_search(RelationsParties.begin(), RelationsParties.end(),
                                std::pair{numero1, numero2}) ||
             std::binary_search(RelationsParties.begin(), RelationsParties.end(),
                                std::pair{numero2, numero1});
    case GenreSalle:
      return genre2 == GenreSalle &&
             (SalleDansGroupe(numero1, numero2) || SalleDansGroupe(numero2, numero1));
    default:
      return false;
  }
}

bool TModelePlacement::RessourceDansCours(std::uint32_t cours, std::uint8_t genre,
                                          std::uint32_t ressource, TSemaines semaines,
                                          bool parEnfants) const {
  for (std::uint32_t l : LiensDuCours(cours))
    if (LienGenre[l] == genre && LienRessource[l] == ressource && (LienSemaines[l] & semaines) != 0)
      return true;
  if (parEnfants && EstCours(cours) && Parente[cours] == CoursParent)
    for (std::uint32_t e : Enfants(cours))
      if (RessourceDansCours(e, genre, ressource, semaines, false)) return true;
  return false;
}

}  // namespace zem
