/*
 * Holds the timetable as parallel arrays, one entry per course, link or availability, and answers
 * questions about it. The Ajouter and Definir methods fill the arrays; Indexer then sorts the
 * lists and builds the offsets that the lookups rely on, so it has to run after the filling and
 * before the queries. Later changes of placement go through the Definir setters, which write the
 * value and call Changement to stamp new version numbers on the courses and resources concerned.
 * Number 0 stands for "none" in the indexes.
 */
#include "solver/modele/ModelePlacement.h"

#include <algorithm>
#include <atomic>
#include <tuple>

namespace zem {

namespace {

// Makes index n valid: n = 5 on an empty vector gives six entries. New entries are zero values,
// which the readers take as "none"; the vector is never shortened.
template <class T>
void Agrandir(std::vector<T>& v, std::uint32_t n) {
  if (v.size() <= n) v.resize(static_cast<std::size_t>(n) + 1, T{});
}

// The offsets of a flat list grouped by owner (owner i owns elements
// debut[i] .. debut[i + 1] - 1), the elements kept in the order given.
void Grouper(std::uint32_t nombreProprietaires, const std::vector<std::uint32_t>& proprietaires,
             std::vector<std::uint32_t>& debut, std::vector<std::uint32_t>& liste) {
  // A counting sort in two passes. Owners {0, 2, 1, 2} with two owners give debut {0, 0, 1, 3} and
  // liste {2, 1, 3}: owner 1 has element 2, owner 2 has elements 1 and 3. The two extra entries
  // let debut[i + 1] be read for the last owner. Element 0 is skipped.
  debut.assign(static_cast<std::size_t>(nombreProprietaires) + 2, 0);
  for (std::size_t e = 1; e < proprietaires.size(); ++e) {
    const std::uint32_t p = proprietaires[e];
    // Counted one slot further on, so that the running sum turns the counts into starts. An
    // element without owner, or with one above the limit, is left out; the second pass must apply
    // the same test or the slots would not match.
    if (p != 0 && p <= nombreProprietaires) ++debut[p + 1];
  }
  for (std::size_t i = 1; i < debut.size(); ++i) debut[i] += debut[i - 1];
  liste.assign(debut.back(), 0);
  // A writing position for each owner, separate from debut, which has to keep the starts.
  std::vector<std::uint32_t> suivant(debut.begin(), debut.end() - 1);
  for (std::size_t e = 1; e < proprietaires.size(); ++e) {
    const std::uint32_t p = proprietaires[e];
    if (p != 0 && p <= nombreProprietaires) liste[suivant[p]++] = static_cast<std::uint32_t>(e);
  }
}

}  // namespace

TGeometrie TGeometrie::De(std::int32_t jours, std::int32_t heuresParJour,
                          std::int32_t placesParJour) {
  // With 5 days of 10 hours and 20 places a day: 2 places an hour, 100 places a week, the last one
  // 99. Places are held as bits in words of 32, so 100 >> 5 gives 3 as the last word and 4 words
  // in all; a multiple of 32 gets one word more than its bits fill. Zero hours give zero places an
  // hour instead of a division by zero.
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

// Gives two descriptions of the same course the same form before they are compared: a father
// counts only for a child, and bits outside the year are dropped from the week sets.
TCoursModele TModelePlacement::Normaliser(TCoursModele c) {
  if (c.Parente != CoursFils) c.CoursPere = 0;
  c.DomainePotentiel &= Hebdo::Annee;
  c.DomaineCours &= Hebdo::Annee;
  c.SemainesCloturees &= Hebdo::Annee;
  c.SemainesCourantes &= Hebdo::Annee;
  return c;
}

// The reverse of AjouterCours. A course that is not a child is stored as its own father, and that
// is given back as 0, as Normaliser has it. The number is not checked.
TCoursModele TModelePlacement::ChampsCours(std::uint32_t n) const {
  TCoursModele c;
  c.Duree = Duree[n];
  c.Periode = Periode[n];
  c.Parente = Parente[n];
  c.CoursPere = Parente[n] == CoursFils ? CoursPere[n] : 0;
  c.Place = Place[n];
  c.Etat = Etat[n];
  c.DomainePotentiel = DomainePotentiel[n];
  c.DomaineCours = DomaineCours[n];
  c.ChoixSemaine = ChoixSemaine[n];
  c.IdentifiantCours = IdentifiantCours[n];
  c.AvecInterClasse = AvecInterClasse[n] != 0;
  c.NonUrgence = NonUrgence[n];
  c.CoursDeposePar = CoursDeposePar[n];
  c.StatutCours = StatutCours[n];
  c.Matiere = Matiere[n];
  c.Site = SiteCours[n];
  c.CoursFilsVolatiles = CoursFilsVolatiles[n] != 0;
  c.Calendrier = CalendrierCours[n];
  c.Familles = Familles[n];
  c.AnciennePlace = AnciennePlace[n];
  c.Fractionnable = Fractionnable[n] != 0;
  c.SemainesCloturees = SemainesClotureesCours[n];
  c.SemainesCourantes = SemainesCourantesCours[n];
  c.CoEnseignement = CoEnseignement[n] != 0;
  return c;
}

// This list decides what counts as placement; MemesChampsFixes treats the remaining fields as
// fixed. A field added to the placement belongs here and in DefinirPlacement.
void TModelePlacement::CopierPlacement(const TCoursModele& de, TCoursModele& vers) {
  vers.Place = de.Place;
  vers.Etat = de.Etat;
  vers.Periode = de.Periode;
  vers.DomaineCours = de.DomaineCours;
  vers.Familles = de.Familles;
  vers.AnciennePlace = de.AnciennePlace;
  vers.CoursDeposePar = de.CoursDeposePar;
  vers.NonUrgence = de.NonUrgence;
}

bool TModelePlacement::MemesChampsFixes(const TCoursModele& a, const TCoursModele& b) {
  // The placement of b is copied over a copy of a, so only the fixed fields can still differ in
  // the comparison.
  TCoursModele c = a;
  CopierPlacement(b, c);
  return Normaliser(c) == Normaliser(b);
}

void TModelePlacement::DefinirPlacement(std::uint32_t n, const TCoursModele& c) {
  // Only these four values can raise a new version. The fields below are written directly, so a
  // change in them alone leaves the versions as they were.
  DefinirPlacementCours(n, c.Etat, c.Place, c.Periode, c.DomaineCours & Hebdo::Annee);
  Familles[n] = c.Familles;
  AnciennePlace[n] = c.AnciennePlace;
  CoursDeposePar[n] = c.CoursDeposePar;
  NonUrgence[n] = c.NonUrgence;
}

std::uint32_t TModelePlacement::AjouterCours(const TCoursModele& c) {
  // The number is the old size, so each per-course array must grow by exactly one entry here. An
  // array forgotten would shift its values for the courses that follow.
  const auto n = static_cast<std::uint32_t>(Duree.size());
  CoursExiste.push_back(1);
  Duree.V_.push_back(c.Duree);
  Periode.V_.push_back(c.Periode);
  Parente.push_back(c.Parente);
  // A course that is not a child becomes its own father, whatever the description says.
  CoursPere.push_back(c.Parente == CoursFils ? c.CoursPere : n);
  Place.V_.push_back(c.Place);
  Etat.V_.push_back(c.Etat);
  DomainePotentiel.push_back(c.DomainePotentiel & Hebdo::Annee);
  DomaineCours.V_.push_back(c.DomaineCours & Hebdo::Annee);
  ChoixSemaine.push_back(c.ChoixSemaine);
  IdentifiantCours.push_back(c.IdentifiantCours);
  AvecInterClasse.push_back(c.AvecInterClasse ? 1 : 0);
  NonUrgence.push_back(c.NonUrgence);
  CoursDeposePar.push_back(c.CoursDeposePar);
  Familles.push_back(c.Familles);
  AnciennePlace.push_back(c.AnciennePlace);
  StatutCours.push_back(c.StatutCours);
  Matiere.push_back(c.Matiere);
  SiteCours.push_back(c.Site);
  CoursFilsVolatiles.push_back(c.CoursFilsVolatiles ? 1 : 0);
  CalendrierCours.push_back(c.Calendrier);
  Fractionnable.push_back(c.Fractionnable ? 1 : 0);
  SemainesClotureesCours.push_back(c.SemainesCloturees & Hebdo::Annee);
  SemainesCourantesCours.push_back(c.SemainesCourantes & Hebdo::Annee);
  CoEnseignement.push_back(c.CoEnseignement ? 1 : 0);
  // Unchanged since the last Indexer, as a course read there would be.
  if (Versions_.Cours.size() < Duree.size())
    Versions_.Cours.resize(Duree.size(), Versions_.Indexation);
  return n;
}

// Appends to the parallel link arrays and returns the new index. LiensDuCours and LiensDeRessource
// do not give the link until the next Indexer.
std::uint32_t TModelePlacement::AjouterLien(std::uint32_t cours, std::uint8_t genre,
                                            std::uint32_t ressource, TSemaines semaines,
                                            std::int32_t poids, std::uint32_t numero,
                                            std::uint32_t matiere) {
  const auto n = static_cast<std::uint32_t>(LienCours.size());
  LienCours.push_back(cours);
  LienGenre.push_back(genre);
  LienRessource.push_back(ressource);
  LienSemaines.V_.push_back(semaines & Hebdo::Annee);
  LienPoids.push_back(poids);
  LienNumero.push_back(numero);
  LienMatiere.push_back(matiere);
  return n;
}

// Class 0 means a part without class; Indexer leaves such a part out of the class's list.
void TModelePlacement::DefinirPartie(std::uint32_t partie, std::uint32_t classe) {
  Agrandir(ClasseDePartie, partie);
  ClasseDePartie[partie] = classe;
}

void TModelePlacement::DefinirSalle(std::uint32_t salle, std::uint32_t groupeDeSalles) {
  Agrandir(GroupeDeSallesDeLaSalle, salle);
  GroupeDeSallesDeLaSalle[salle] = groupeDeSalles;
}

// Appended without order. GroupeContient and ComposantesDuGroupe search by halves, so they need
// Indexer to have sorted the list since.
void TModelePlacement::AjouterComposanteGroupe(std::uint32_t groupe, std::uint8_t genre,
                                               std::uint32_t numero) {
  ComposantesGroupes.push_back({groupe, genre, numero});
}

// The pair is stored in the order given; RessourcesSeChevauchent looks for it both ways round.
void TModelePlacement::AjouterRelationParties(std::uint32_t partie1, std::uint32_t partie2) {
  RelationsParties.emplace_back(partie1, partie2);
}

// Counts are kept for teachers and rooms; other genres are ignored. The gaps are filled with 1,
// the value NombreDOccurences gives for an unknown resource: setting room 7 to 3 in an empty list
// leaves 0 to 6 at 1.
void TModelePlacement::DefinirOccurrences(std::uint8_t genre, std::uint32_t ressource,
                                          std::int32_t occurrences) {
  std::vector<std::int32_t>* v = genre == GenreProfesseur ? &OccurrencesProfesseur
                                 : genre == GenreSalle    ? &OccurrencesSalle
                                                          : nullptr;
  if (v == nullptr) return;
  if (v->size() <= ressource) v->resize(static_cast<std::size_t>(ressource) + 1, 1);
  (*v)[ressource] = occurrences;
}

std::uint32_t TModelePlacement::AjouterDisponibilite(const TDisponibiliteModele& d) {
  Disponibilites.push_back(d);
  Disponibilites.back().Semaines &= Hebdo::Annee;
  return static_cast<std::uint32_t>(Disponibilites.size() - 1);
}

void TModelePlacement::AjouterLigneMatiere(std::uint32_t cours, std::uint8_t genre,
                                           std::uint32_t ressource, std::uint32_t matiere) {
  LignesMatieres.push_back({cours, genre, ressource, matiere});
}

void TModelePlacement::AjouterSiteRessource(std::uint32_t cours, std::uint8_t genre,
                                            std::uint32_t ressource, std::uint32_t site) {
  SitesRessources.push_back({cours, genre, ressource, site});
}

std::span<const TModelePlacement::TSiteRessource> TModelePlacement::SitesDuCoursPourRessource(
    std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) const {
  // Site 0 in the key puts the search at or before the first site of this course and resource; the
  // walk then stops at the first entry of another. Needs the order Indexer gives, which also
  // removes duplicates.
  const auto debut = std::lower_bound(SitesRessources.begin(), SitesRessources.end(),
                                      TSiteRessource{cours, genre, ressource, 0});
  auto fin = debut;
  while (fin != SitesRessources.end() && fin->Cours == cours && fin->Genre == genre &&
         fin->Ressource == ressource)
    ++fin;
  return {debut, fin};
}

std::uint32_t TModelePlacement::SiteDuCours(std::uint32_t cours, TSemaines semaines) const {
  if (!EstCours(cours)) return 0;
  // The course's own site comes first. Without one, and with weeks to look at, the first room
  // linked in those weeks that has a site decides; 0 means that no site is known.
  if (SiteCours[cours] != 0 || semaines == 0) return SiteCours[cours];
  for (const std::uint32_t l : LiensDuCours(cours))
    if (LienGenre[l] == GenreSalle && (LienSemaines[l] & semaines) != 0)
      if (const std::uint32_t site = SiteDeSalle(LienRessource[l]); site != 0) return site;
  return 0;
}

std::uint32_t TModelePlacement::AjouterContrainteMatiere(
    const TContrainteMatiereModele& contrainte) {
  TContrainteMatiereModele c = contrainte;
  // Number 0 asks for a new one, the largest present plus one: with 3 and 7 in the list it is 8. A
  // number given by the caller is kept as it is.
  if (c.Numero == 0) {
    for (const TContrainteMatiereModele& x : ContraintesMatieres)
      c.Numero = std::max(c.Numero, x.Numero);
    ++c.Numero;
  }
  ContraintesMatieres.push_back(c);
  return c.Numero;
}

std::span<const TContrainteMatiereModele> TModelePlacement::ContraintesMatieresDeClasse(
    std::uint32_t classe) const {
  // The offsets stand while no constraint came after the last indexing.
  const std::vector<std::uint32_t>& d = DebutContraintesClasses;
  // The last offset is the number of constraints at the last Indexer, so equality shows that none
  // was added since. Otherwise the two searches below find the range, which needs the list ordered
  // by class.
  if (!d.empty() && d.back() == ContraintesMatieres.size()) {
    if (std::size_t{classe} + 1 >= d.size()) return {};
    return {ContraintesMatieres.begin() + d[classe], ContraintesMatieres.begin() + d[classe + 1]};
  }
  const auto debut = std::partition_point(
      ContraintesMatieres.begin(), ContraintesMatieres.end(),
      [classe](const TContrainteMatiereModele& x) { return x.Classe < classe; });
  const auto fin = std::partition_point(
      debut, ContraintesMatieres.end(),
      [classe](const TContrainteMatiereModele& x) { return x.Classe == classe; });
  return {debut, fin};
}

namespace {

// One counter for the versions of every model.
std::uint64_t NouvelleVersion() {
  // Starts at 0, so the first version is 1. Sharing it between models means that a number seen in
  // one is not met in another. Relaxed order is enough, because the number itself is the only
  // thing the threads share.
  static std::atomic<std::uint64_t> derniere{0};
  return derniere.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// Gives one new version to the course, its father, its children, and the resources linked to the
// course and its children. Whoever kept an older number can then tell that something moved. The
// father gets the version on his own entry alone, not on his other resources.
void TModelePlacement::Changement(std::uint32_t cours) {
  const std::uint64_t v = NouvelleVersion();
  Versions_.Derniere = v;
  auto noter = [&](std::uint32_t c) {
    // An entry missing so far had not changed since the last Indexer, so the gap is filled with
    // that version before v is written.
    if (c >= Versions_.Cours.size())
      Versions_.Cours.resize(static_cast<std::size_t>(c) + 1, Versions_.Indexation);
    Versions_.Cours[c] = v;
  };
  // A course and its links' resources, the course's children alike: the
  // children are looked up once, each change of a placement passing here.
  auto marquer = [&](std::uint32_t c) {
    for (const std::uint32_t l : LiensDuCours(c)) {
      // One vector for each of the five genres; the remainder keeps the index inside the array.
      std::vector<std::uint64_t>& r = Versions_.Ressources[LienGenre[l] % 5];
      const std::uint32_t n = LienRessource[l];
      if (n >= r.size()) r.resize(static_cast<std::size_t>(n) + 1, Versions_.Indexation);
      r[n] = v;
    }
    noter(c);
  };
  marquer(cours);
  // A child's change counts as one of its father. A course that is not a child is its own father
  // and needs no second note.
  if (cours < Parente.size() && Parente[cours] == CoursFils && EstCours(CoursPere[cours]))
    noter(CoursPere[cours]);
  for (const std::uint32_t fils : Enfants(cours)) marquer(fils);
}

// Like the other setters, returns without a new version when the value is the same, so that what
// was computed for the old version is not thrown away for nothing.
void TModelePlacement::DefinirPlace(std::uint32_t cours, std::int32_t place) {
  if (Place.V_[cours] == place) return;
  Place.V_[cours] = place;
  Changement(cours);
}

void TModelePlacement::DefinirEtat(std::uint32_t cours, std::uint8_t etat) {
  if (Etat.V_[cours] == etat) return;
  Etat.V_[cours] = etat;
  Changement(cours);
}

void TModelePlacement::DefinirPeriode(std::uint32_t cours, std::uint8_t periode) {
  if (Periode.V_[cours] == periode) return;
  Periode.V_[cours] = periode;
  Changement(cours);
}

void TModelePlacement::DefinirDomaineCours(std::uint32_t cours, TSemaines semaines) {
  if (DomaineCours.V_[cours] == semaines) return;
  DomaineCours.V_[cours] = semaines;
  Changement(cours);
}

void TModelePlacement::DefinirDuree(std::uint32_t cours, std::int32_t duree) {
  if (Duree.V_[cours] == duree) return;
  Duree.V_[cours] = duree;
  Changement(cours);
}

// Writes the four values before one single Changement, so a move gets one version, and the lists
// of links and children are walked once instead of four times. The weeks are stored as given;
// DefinirPlacement masks them before calling.
void TModelePlacement::DefinirPlacementCours(std::uint32_t cours, std::uint8_t etat,
                                             std::int32_t place, std::uint8_t periode,
                                             TSemaines semaines) {
  if (Etat.V_[cours] == etat && Place.V_[cours] == place && Periode.V_[cours] == periode &&
      DomaineCours.V_[cours] == semaines)
    return;
  Etat.V_[cours] = etat;
  Place.V_[cours] = place;
  Periode.V_[cours] = periode;
  DomaineCours.V_[cours] = semaines;
  Changement(cours);
}

void TModelePlacement::DefinirSemainesLien(std::uint32_t lien, TSemaines semaines) {
  if (LienSemaines.V_[lien] == semaines) return;
  LienSemaines.V_[lien] = semaines;
  const std::uint32_t cours = LienCours[lien];
  // For a child the change starts from the father, so its brothers and their resources are marked
  // as well. A link whose course does not exist still moves the model's latest version.
  if (EstCours(cours))
    Changement(Parente[cours] == CoursFils && EstCours(CoursPere[cours]) ? CoursPere[cours]
                                                                          : cours);
  else
    Versions_.Derniere = NouvelleVersion();
  // The link's resource, which a link no longer of a course still names.
  std::vector<std::uint64_t>& r = Versions_.Ressources[LienGenre[lien] % 5];
  const std::uint32_t n = LienRessource[lien];
  if (n >= r.size()) r.resize(static_cast<std::size_t>(n) + 1, Versions_.Indexation);
  // Derniere was renewed in both branches above, so the resource gets the same version as the rest
  // of this change.
  r[n] = Versions_.Derniere;
}

// Rebuilds what the lookups use from the raw arrays. It has to run again after courses, links,
// availabilities, parts, rooms or groups are added. Spans obtained earlier from the lookups must
// not be kept across it.
void TModelePlacement::Indexer() {
  GenerationStructure_.Valeur = NouvelleVersion();
  // The links may have moved: every resource's version moves with them.
  Versions_.Derniere = GenerationStructure_.Valeur;
  // The version given to whatever has not changed since this call, and the filler for entries
  // created later.
  Versions_.Indexation = GenerationStructure_.Valeur;
  for (auto& r : Versions_.Ressources) r.clear();
  Versions_.Cours.assign(Duree.size(), Versions_.Indexation);
  // Sized for every resource linked, so that a change finds its entries.
  for (std::size_t l = 1; l < LienCours.size() && l < LienGenre.size(); ++l) {
    std::vector<std::uint64_t>& r = Versions_.Ressources[LienGenre[l] % 5];
    if (LienRessource[l] >= r.size())
      r.resize(static_cast<std::size_t>(LienRessource[l]) + 1, Versions_.Indexation);
  }
  const std::uint32_t n = NombreCours();
  // Owner 0 for a course that is not an existing child, so Grouper leaves it out. Without this,
  // courses that are their own father would appear among their own children.
  std::vector<std::uint32_t> peres(Duree.size(), 0);
  for (std::uint32_t c = 1; c <= n; ++c)
    if (CoursExiste[c] != 0 && Parente[c] == CoursFils) peres[c] = CoursPere[c];
  Grouper(n, peres, DebutEnfants, ListeEnfants);
  // Works on a copy: links of courses that no longer exist are dropped from the index, while
  // LienCours keeps their number.
  std::vector<std::uint32_t> cours(LienCours);
  for (std::size_t l = 1; l < cours.size(); ++l)
    if (!EstCours(cours[l])) cours[l] = 0;
  Grouper(n, cours, DebutLiens, ListeLiens);
  // The binary searches of the queries depend on these sorts.
  std::sort(ComposantesGroupes.begin(), ComposantesGroupes.end());
  std::sort(RelationsParties.begin(), RelationsParties.end());
  std::sort(LignesMatieres.begin(), LignesMatieres.end());
  std::sort(SitesRessources.begin(), SitesRessources.end());
  // Has to follow the sort, since unique removes only neighbours that are equal.
  SitesRessources.erase(std::unique(SitesRessources.begin(), SitesRessources.end()),
                        SitesRessources.end());
  const auto ordreContraintes = [](const TContrainteMatiereModele& a,
                                   const TContrainteMatiereModele& b) {
    return std::tie(a.Classe, a.Matiere1, a.Matiere2, a.Incompatibilite, a.Numero) <
           std::tie(b.Classe, b.Matiere1, b.Matiere2, b.Incompatibilite, b.Numero);
  };
  // Read from the base along the rules' index by class, they mostly come in
  // this order already (no two compare equal but copies: the order is one).
  if (!std::is_sorted(ContraintesMatieres.begin(), ContraintesMatieres.end(), ordreContraintes))
    std::sort(ContraintesMatieres.begin(), ContraintesMatieres.end(), ordreContraintes);
  // Two entries beyond the largest class number, so that class can also read its end. Classes 1, 1
  // and 3 give the offsets {0, 0, 2, 2, 3}: class 1 has entries 0 and 1, class 2 none, class 3
  // entry 2. Without constraints a single 0 remains, and each class gets an empty range.
  DebutContraintesClasses.assign(
      ContraintesMatieres.empty() ? 1 : std::size_t{ContraintesMatieres.back().Classe} + 2, 0);
  for (std::size_t c = 0, i = 0; c < DebutContraintesClasses.size(); ++c) {
    while (i < ContraintesMatieres.size() && ContraintesMatieres[i].Classe < c) ++i;
    // i never goes back, so the constraints are walked once for all classes, which the sort by
    // class makes possible.
    DebutContraintesClasses[c] = static_cast<std::uint32_t>(i);
  }

  // Owner numbers of every genre: the largest number met, per genre.
  for (std::uint8_t g = 0; g < 5; ++g) {
    // The largest number is taken over the links of the genre, even those of courses that do not
    // exist; their owners then stay 0 and Grouper skips them.
    std::uint32_t max = 0;
    for (std::size_t l = 1; l < LienCours.size(); ++l)
      if (LienGenre[l] == g) max = std::max(max, LienRessource[l]);
    std::vector<std::uint32_t> proprietaires(LienCours.size(), 0);
    for (std::size_t l = 1; l < LienCours.size(); ++l)
      if (LienGenre[l] == g && EstCours(LienCours[l])) proprietaires[l] = LienRessource[l];
    Grouper(max, proprietaires, DebutLiensRessource[g], ListeLiensRessource[g]);
  }
  // The same grouping for the four genres of article; availability 0 is not indexed.
  for (std::uint8_t a = 0; a < 4; ++a) {
    std::uint32_t max = 0;
    for (std::size_t d = 1; d < Disponibilites.size(); ++d)
      if (Disponibilites[d].GenreArticle == a) max = std::max(max, Disponibilites[d].NumeroArticle);
    std::vector<std::uint32_t> proprietaires(Disponibilites.size(), 0);
    for (std::size_t d = 1; d < Disponibilites.size(); ++d)
      if (Disponibilites[d].GenreArticle == a) proprietaires[d] = Disponibilites[d].NumeroArticle;
    Grouper(max, proprietaires, DebutDisponibilites[a], ListeDisponibilites[a]);
  }
  {
    std::uint32_t max = 0;
    for (std::uint32_t c : ClasseDePartie) max = std::max(max, c);
    std::vector<std::uint32_t> classes(ClasseDePartie);
    if (classes.empty()) classes.push_back(0);
    Grouper(max, classes, DebutParties, ListeParties);
  }
  // Pairs of identifier and course, sorted to be searched. A course with identifier 0 is left out,
  // and several courses may share one identifier.
  CoursParIdentifiant.clear();
  for (std::uint32_t c = 1; c <= n; ++c)
    if (CoursExiste[c] != 0 && IdentifiantCours[c] != 0)
      CoursParIdentifiant.emplace_back(IdentifiantCours[c], c);
  std::sort(CoursParIdentifiant.begin(), CoursParIdentifiant.end());
  GroupesDesComposantes.clear();
  // (component genre, component, group): the groups of a component in order.
  for (const TComposante& c : ComposantesGroupes)
    GroupesDesComposantes.push_back({c.Numero, c.Genre, c.Groupe});
  // The entries reuse TComposante with the fields exchanged: Groupe holds the component's number
  // and Numero the group. Sorting by genre, component, then group puts a component's groups side
  // by side in rising order.
  std::sort(GroupesDesComposantes.begin(), GroupesDesComposantes.end(),
            [](const TComposante& a, const TComposante& b) {
              return std::tie(a.Genre, a.Groupe, a.Numero) < std::tie(b.Genre, b.Groupe, b.Numero);
            });
  {
    // Each room, or nested room group, is listed under its direct group only; SalleDansGroupe
    // climbs further levels.
    std::uint32_t max = 0;
    for (std::uint32_t g : GroupeDeSallesDeLaSalle) max = std::max(max, g);
    std::vector<std::uint32_t> groupes(GroupeDeSallesDeLaSalle);
    if (groupes.empty()) groupes.push_back(0);
    Grouper(max, groupes, DebutSallesDuGroupe, ListeSallesDuGroupe);
  }
}

namespace {

std::span<const std::uint32_t> Tranche(const std::vector<std::uint32_t>& debut,
                                       const std::vector<std::uint32_t>& liste, std::uint32_t i) {
  // Number 0 and numbers above the largest one indexed give an empty span. With 4 offsets, 1 and 2
  // are accepted and 3 is not, since its end would be missing.
  if (i == 0 || static_cast<std::size_t>(i) + 1 >= debut.size()) return {};
  return std::span<const std::uint32_t>(liste).subspan(debut[i], debut[i + 1] - debut[i]);
}

}  // namespace

std::int32_t TModelePlacement::NombreDOccurences(std::uint8_t genre,
                                                 std::uint32_t ressource) const {
  const std::vector<std::int32_t>* v = genre == GenreProfesseur ? &OccurrencesProfesseur
                                       : genre == GenreSalle    ? &OccurrencesSalle
                                                                : nullptr;
  // A resource without a recorded count exists once, and so does one of a genre that has no
  // counts.
  if (v == nullptr || ressource == 0 || ressource >= v->size()) return 1;
  return (*v)[ressource];
}

// Gives indexes into the link arrays, not course numbers; the course is LienCours at that index.
// Links of courses that do not exist were left out by Indexer.
std::span<const std::uint32_t> TModelePlacement::LiensDeRessource(std::uint8_t genre,
                                                                  std::uint32_t ressource) const {
  if (genre >= 5) return {};
  return Tranche(DebutLiensRessource[genre], ListeLiensRessource[genre], ressource);
}

std::span<const std::uint32_t> TModelePlacement::DisponibilitesArticle(std::uint8_t genreArticle,
                                                                       std::uint32_t numero) const {
  if (genreArticle >= 4) return {};
  return Tranche(DebutDisponibilites[genreArticle], ListeDisponibilites[genreArticle], numero);
}

std::span<const std::uint32_t> TModelePlacement::PartiesDeClasse(std::uint32_t classe) const {
  return Tranche(DebutParties, ListeParties, classe);
}

void TModelePlacement::GroupesDeLaComposante(std::uint8_t genre, std::uint32_t numero,
                                             std::vector<std::uint32_t>& groupes) const {
  groupes.clear();
  // Compares genre and component only, so that equal_range takes all groups of the component. It
  // must remain the beginning of the order Indexer sorts with.
  const auto moins = [](const TComposante& a, const TComposante& b) {
    return std::tie(a.Genre, a.Groupe) < std::tie(b.Genre, b.Groupe);
  };
  const auto [debut, fin] =
      std::equal_range(GroupesDesComposantes.begin(), GroupesDesComposantes.end(),
                       TComposante{numero, genre, 0}, moins);
  for (auto it = debut; it != fin; ++it) groupes.push_back(it->Numero);
}

std::span<const TModelePlacement::TComposante> TModelePlacement::ComposantesDuGroupe(
    std::uint32_t groupe) const {
  // Genre 0 and number 0 make the smallest key of the group, so the search lands on its first
  // component.
  const auto debut = std::lower_bound(ComposantesGroupes.begin(), ComposantesGroupes.end(),
                                      TComposante{groupe, 0, 0});
  auto fin = debut;
  while (fin != ComposantesGroupes.end() && fin->Groupe == groupe) ++fin;
  return {debut, fin};
}

std::span<const std::pair<std::uint32_t, std::uint32_t>> TModelePlacement::CoursDeMemeIdentifiant(
    std::uint32_t identifiant) const {
  // Identifier 0 means none, and Indexer does not list it.
  if (identifiant == 0) return {};
  const auto debut = std::lower_bound(CoursParIdentifiant.begin(), CoursParIdentifiant.end(),
                                      std::pair<std::uint32_t, std::uint32_t>{identifiant, 0});
  auto fin = debut;
  while (fin != CoursParIdentifiant.end() && fin->first == identifiant) ++fin;
  return {debut, fin};
}

std::span<const std::uint32_t> TModelePlacement::SallesDuGroupe(std::uint32_t groupe) const {
  return Tranche(DebutSallesDuGroupe, ListeSallesDuGroupe, groupe);
}

std::uint32_t TModelePlacement::GroupeDeSalles(std::uint32_t salle) const {
  return salle < GroupeDeSallesDeLaSalle.size() ? GroupeDeSallesDeLaSalle[salle] : 0;
}

// Climbs from the room to the outermost group: with room 4 in group 9 and 9 in 12, the result is
// 12. Groups share the rooms' numbering, which lets the same array be read at each level. A room
// without a group gives 0.
std::uint32_t TModelePlacement::GroupeDeSallesRacine(std::uint32_t salle) const {
  std::uint32_t racine = 0;
  // Room groups nest; a loop in the data would never end without the bound.
  std::size_t pas = GroupeDeSallesDeLaSalle.size();
  for (std::uint32_t g = GroupeDeSalles(salle); g != 0 && pas-- > 0; g = GroupeDeSalles(g))
    racine = g;
  return racine;
}

std::int32_t TModelePlacement::NombreMaxLiens(std::uint32_t cours, std::uint8_t genre,
                                              std::uint32_t ressource, TSemaines semaines) const {
  std::int32_t max = 0;
  // Counts week by week, because links may cover different weeks. Two links of one teacher, in
  // weeks 1 to 10 and 5 to 20, give 2 for weeks 5 to 10; in separate weeks they would give 1.
  Hebdo::PourChaque(semaines & Hebdo::Annee, [&](int w) {
    std::int32_t n = 0;
    for (std::uint32_t l : LiensDuCours(cours))
      if (LienGenre[l] == genre && LienRessource[l] == ressource &&
          Hebdo::Contient(LienSemaines[l], w))
        ++n;
    max = std::max(max, n);
  });
  return max;
}

void TModelePlacement::MatieresPourRessource(std::uint32_t cours, std::uint8_t genre,
                                             std::uint32_t ressource,
                                             std::vector<std::uint32_t>& matieres,
                                             TSemaines semaines) const {
  matieres.clear();
  if (!EstCours(cours)) return;
  auto ajouter = [&](std::uint32_t matiere) {
    // Subject 0 is skipped and each subject kept once, in the order met, so the course's own
    // subject comes first when it has one.
    if (matiere != 0 && std::find(matieres.begin(), matieres.end(), matiere) == matieres.end())
      matieres.push_back(matiere);
  };
  auto deCours = [&](std::uint32_t x) {
    ajouter(Matiere[x]);
    const auto debut = std::lower_bound(LignesMatieres.begin(), LignesMatieres.end(),
                                        TLigneMatiere{x, genre, ressource, 0});
    for (auto it = debut; it != LignesMatieres.end() && it->Cours == x && it->Genre == genre &&
                          it->Ressource == ressource;
         ++it)
      ajouter(it->Matiere);
  };
  deCours(cours);
  // A parent teaches through its children linked to the resource.
  if (Parente[cours] == CoursParent)
    for (std::uint32_t fils : Enfants(cours))
      if (RessourceDansCours(fils, genre, ressource, semaines, false)) deCours(fils);
}

// Looks only at the subject lines of this course and resource: neither the course's own subject
// nor its children's lines are considered. Subject 0 never matches.
bool TModelePlacement::EnseigneParLignes(std::uint32_t cours, std::uint8_t genre,
                                         std::uint32_t ressource,
                                         std::span<const std::uint32_t> matieres) const {
  const auto parmi = [&](std::uint32_t matiere) {
    return matiere != 0 && std::find(matieres.begin(), matieres.end(), matiere) != matieres.end();
  };
  for (auto it = std::lower_bound(LignesMatieres.begin(), LignesMatieres.end(),
                                  TLigneMatiere{cours, genre, ressource, 0});
       it != LignesMatieres.end() && it->Cours == cours && it->Genre == genre &&
       it->Ressource == ressource;
       ++it)
    if (parmi(it->Matiere)) return true;
  return false;
}

std::span<const std::uint32_t> TModelePlacement::Enfants(std::uint32_t cours) const {
  // A course added since the last Indexer has no offsets yet and gets an empty span, as does a
  // model never indexed. Number 0 also gives nothing, since Grouper lists no element for it.
  if (cours + 1 >= DebutEnfants.size()) return {};
  return std::span<const std::uint32_t>(ListeEnfants)
      .subspan(DebutEnfants[cours], DebutEnfants[cours + 1] - DebutEnfants[cours]);
}

std::span<const std::uint32_t> TModelePlacement::LiensDuCours(std::uint32_t cours) const {
  // Gives link indexes in rising order. Changing a link's weeks keeps them right; adding a link
  // takes a new Indexer.
  if (cours + 1 >= DebutLiens.size()) return {};
  return std::span<const std::uint32_t>(ListeLiens)
      .subspan(DebutLiens[cours], DebutLiens[cours + 1] - DebutLiens[cours]);
}

void TModelePlacement::DefinirCalendrierClasse(std::uint32_t classe, std::uint32_t calendrier) {
  Agrandir(CalendrierClasse, classe);
  CalendrierClasse[classe] = calendrier;
}

void TModelePlacement::DefinirLimitesProfesseur(std::uint32_t professeur,
                                                const TLimitesProfesseur& limites) {
  Agrandir(LimitesProfesseurs, professeur);
  LimitesProfesseurs[professeur] = limites;
}

void TModelePlacement::DefinirLimitesClasse(std::uint32_t classe,
                                           const TLimitesProfesseur& limites) {
  Agrandir(LimitesClasses, classe);
  LimitesClasses[classe] = limites;
}

void TModelePlacement::DefinirSiteSalle(std::uint32_t salle, std::uint32_t site) {
  Agrandir(SiteSalle, salle);
  SiteSalle[salle] = site;
}

// A room never given a site, or unknown, has site 0, which SiteDuCours skips.
std::uint32_t TModelePlacement::SiteDeSalle(std::uint32_t salle) const {
  return salle < SiteSalle.size() ? SiteSalle[salle] : 0;
}

// The direction counts: a journey recorded from A to B is not found from B to A. The pointer goes
// into Trajets, so it is good only until that list changes; null means no journey is recorded.
const TTrajetSiteModele* TModelePlacement::Trajet(std::uint32_t siteA, std::uint32_t siteB) const {
  for (const TTrajetSiteModele& t : Trajets)
    if (t.SiteA == siteA && t.SiteB == siteB) return &t;
  return nullptr;
}

void TModelePlacement::DefinirLimitesHoraires(std::uint8_t genre, std::uint32_t ressource,
                                              const TLimitesHoraires& limites) {
  // Only teachers and classes have these limits; another genre is ignored here and reads as the
  // empty limits in LimitesHorairesRessource.
  if (genre != GenreProfesseur && genre != GenreClasse) return;
  std::vector<TLimitesHoraires>& v = LimitesHoraires[genre];
  Agrandir(v, ressource);
  v[ressource] = limites;
}

const TLimitesHoraires& TModelePlacement::LimitesHorairesRessource(std::uint8_t genre,
                                                                   std::uint32_t ressource) const {
  // A static value, so that the reference returned stays valid when nothing is recorded for the
  // resource.
  static const TLimitesHoraires Aucune{};
  if (genre != GenreProfesseur && genre != GenreClasse) return Aucune;
  const std::vector<TLimitesHoraires>& v = LimitesHoraires[genre];
  return ressource < v.size() ? v[ressource] : Aucune;
}

const TLimitesProfesseur& TModelePlacement::LimitesProfesseur(std::uint32_t professeur) const {
  static const TLimitesProfesseur Aucune{};
  return professeur < LimitesProfesseurs.size() ? LimitesProfesseurs[professeur] : Aucune;
}

const TLimitesProfesseur& TModelePlacement::LimitesSemaine(std::uint8_t genre,
                                                          std::uint32_t ressource) const {
  static const TLimitesProfesseur Aucune{};
  if (genre == GenreProfesseur) return LimitesProfesseur(ressource);
  // A part of a class has no weekly limits of its own and takes those of its class. Genres other
  // than teacher, class and part get the empty limits.
  if (genre == GenrePartieDeClasse) {
    genre = GenreClasse;
    ressource = ClassePartie(ressource);
  }
  if (genre != GenreClasse) return Aucune;
  return ressource < LimitesClasses.size() ? LimitesClasses[ressource] : Aucune;
}

namespace {

// The cell of a service's occupation; -1 out of range.
int CelluleService(int service, int semaine, int jour) {
  // Services go from 0 to 3, weeks from 1 to 52 and days from 0 to 6. Each service takes 53 rows,
  // the row of week 0 staying unused: service 1, week 2, day 3 gives (53 + 2) * 7 + 3 = 388. The
  // largest cell is 1483, the last of the 4 * 53 * 7.
  if (service < 0 || service > 3 || semaine < 1 || semaine > 52 || jour < 0 || jour > 6) return -1;
  return (service * 53 + semaine) * 7 + jour;
}

}  // namespace

void TModelePlacement::DefinirOccupationService(int service, int semaine, int jour,
                                                std::int32_t classes) {
  const int k = CelluleService(service, semaine, jour);
  if (k < 0) return;
  // Allocated at the first valid value; later calls find the size already right and keep the
  // contents. Until then OccupationService reads 0.
  OccupationServices.resize(4 * 53 * 7, 0);
  OccupationServices[static_cast<std::size_t>(k)] = classes;
}

std::int32_t TModelePlacement::OccupationService(int service, int semaine, int jour) const {
  const int k = CelluleService(service, semaine, jour);
  return k >= 0 && static_cast<std::size_t>(k) < OccupationServices.size()
             ? OccupationServices[static_cast<std::size_t>(k)]
             : 0;
}

std::uint32_t TModelePlacement::CalendrierDeClasse(std::uint32_t classe) const {
  return classe < CalendrierClasse.size() ? CalendrierClasse[classe] : 0;
}

namespace {

// A period can belong to two calendars. The callers deal with calendar 0 before asking.
bool PeriodeDuCalendrier(const TPeriodeModele& p, std::uint32_t calendrier) {
  return p.Calendriers[0] == calendrier || p.Calendriers[1] == calendrier;
}

// The full-year period counts only when the base has no other.
bool SauterAnneeComplete(const std::vector<TPeriodeModele>& periodes) {
  return periodes.size() > 1;
}

}  // namespace

TSemaines TModelePlacement::PeriodeDeSemaine(std::uint32_t calendrier, int semaine) const {
  if (calendrier == 0) return 0;
  const bool sauter = SauterAnneeComplete(Periodes);
  // The first period in the list that holds the week wins if several do. The result is the whole
  // period, not the single week; 0 when there is no calendar or no such period.
  for (const TPeriodeModele& p : Periodes)
    if (PeriodeDuCalendrier(p, calendrier) && !(sauter && p.AnneeComplete) &&
        Hebdo::Contient(p.Semaines, semaine))
      return p.Semaines;
  return 0;
}

TSemaines TModelePlacement::SemainesDesPeriodesRencontrees(TSemaines semaines,
                                                           std::uint32_t calendrier) const {
  // A model made without periods (a base always has the full-year one)
  // takes the weeks as they are.
  if (Periodes.empty()) return semaines;
  TSemaines resultat = 0;
  // A calendar with exactly one period is not divided, so any weeks extend to the whole year.
  if (calendrier != 0 &&
      std::count_if(Periodes.begin(), Periodes.end(), [calendrier](const TPeriodeModele& p) {
        return PeriodeDuCalendrier(p, calendrier);
      }) == 1) {
    resultat = Hebdo::Annee;
  } else {
    const bool sauter = SauterAnneeComplete(Periodes);
    for (const TPeriodeModele& p : Periodes)
      if ((calendrier == 0 || PeriodeDuCalendrier(p, calendrier)) && !(sauter && p.AnneeComplete) &&
          (p.Semaines & semaines) != 0)
        resultat |= p.Semaines;
  }
  // Once every week of SemainesDeLAnnee is covered, the result becomes the full mask, so that
  // callers can compare it with Hebdo::Annee.
  if ((SemainesDeLAnnee & ~resultat) == 0) resultat = Hebdo::Annee;
  return resultat;
}

void TModelePlacement::PeriodesDuCalendrier(std::uint32_t calendrier, TSemaines semaines,
                                            std::vector<TSemaines>& periodes) const {
  periodes.clear();
  if (calendrier == 0) return;
  TSemaines annee = 0;
  bool autre = false;
  for (const TPeriodeModele& p : Periodes) {
    if (!PeriodeDuCalendrier(p, calendrier)) continue;
    // Set aside instead of added: the full year is used at the end only if the calendar has no
    // other period.
    if (p.AnneeComplete) {
      annee = p.Semaines & semaines;
      continue;
    }
    // Noted before the weeks are tested, so a period outside the asked weeks still rules out the
    // full year, and the list may then come back empty.
    autre = true;
    if ((p.Semaines & semaines) != 0) periodes.push_back(p.Semaines & semaines);
  }
  if (!autre && annee != 0) periodes.push_back(annee);
}

bool TModelePlacement::ProprietaireDisponibilites(std::uint8_t genre, std::uint32_t ressource,
                                                  std::uint8_t& genreArticle,
                                                  std::uint32_t& numero) const {
  // Finds whose availabilities apply to a resource. A part of a class uses those of its class, and
  // a room those of its outermost group if it has one. For other genres the result is false and
  // genreArticle is left unset.
  numero = ressource;
  switch (genre) {
    case GenreProfesseur:
      genreArticle = ArticleProfesseur;
      return true;
    case GenreClasse:
      genreArticle = ArticleClasse;
      return true;
    case GenrePartieDeClasse:
      genreArticle = ArticleClasse;
      numero = ClassePartie(ressource);
      return true;
    case GenreSalle: {
      genreArticle = ArticleSalle;
      const std::uint32_t racine = GroupeDeSallesRacine(ressource);
      if (racine != 0) numero = racine;
      return true;
    }
    default:
      return false;
  }
}

bool TModelePlacement::GroupeContient(std::uint32_t groupe, std::uint8_t genre,
                                      std::uint32_t numero) const {
  return std::binary_search(ComposantesGroupes.begin(), ComposantesGroupes.end(),
                            TComposante{groupe, genre, numero});
}

bool TModelePlacement::SalleDansGroupe(std::uint32_t salle, std::uint32_t groupe) const {
  // Room groups nest; a loop in the data would never end without the bound.
  std::size_t pas = GroupeDeSallesDeLaSalle.size();
  // Starts from the room's direct group, so a room is not found inside itself unless the data
  // loops back to it.
  for (std::uint32_t s = salle; s != 0 && s < GroupeDeSallesDeLaSalle.size() && pas-- > 0;) {
    s = GroupeDeSallesDeLaSalle[s];
    if (s == groupe) return true;
  }
  return false;
}

bool TModelePlacement::RessourcesSeChevauchent(std::uint8_t genre1, std::uint32_t numero1,
                                               std::uint8_t genre2, std::uint32_t numero2) const {
  if (genre1 == genre2 && numero1 == numero2) return true;
  // Puts the smaller genre first, so that the cases below need to handle just one order of each
  // pair.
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
      // Parts of different classes do not overlap, nor do parts without a class. Within one class,
      // two parts overlap only if a relation between them was recorded.
      if (ClassePartie(numero1) == 0 || ClassePartie(numero1) != ClassePartie(numero2))
        return false;
      return std::binary_search(RelationsParties.begin(), RelationsParties.end(),
                                std::pair{numero1, numero2}) ||
             std::binary_search(RelationsParties.begin(), RelationsParties.end(),
                                std::pair{numero2, numero1});
    case GenreSalle:
      // A room and a group that contains it at some level overlap, whichever is given first; two
      // rooms of the same group do not.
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
  // The children are asked with parEnfants false, so the search goes down a single level. Only the
  // same genre and number count, not overlapping resources, and an empty set of weeks gives false.
  if (parEnfants && EstCours(cours) && Parente[cours] == CoursParent)
    for (std::uint32_t e : Enfants(cours))
      if (RessourceDansCours(e, genre, ressource, semaines, false)) return true;
  return false;
}

}  // namespace zem
