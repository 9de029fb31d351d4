/*
 * LireTablesVerificateur fills one fresh TBaseVerification by passing it through a series of
 * readers, each of which walks its tables and copies from the current record (NumeroCourant for
 * the number, Tampon for the fields). The unavailabilities are first gathered into a map by owner,
 * which the resource and course readers then look up, so their table is walked once and not once
 * per owner. Links are read after the courses because they attach to entries already in the copy.
 * The callbacks return false for a skipped record just as for a copied one, so leaving a record
 * out does not end its walk.
 */
#pragma once
// The copy the coherence checker works on, read straight from the tables of
// the current base, walk by walk, as a reference for the copy the checker
// makes from the base's shared model: the grid, the breaks, the midday
// window and its services, the pedagogical weight limits, the periods of
// the calendars, the teachers, classes and rooms in the order of their
// names (the default records left out), the parts of classes and groups,
// the courses with their links in record order, and the unavailabilities
// in the order of the owner index. The occupation rates are the checker's
// own computation over what it read.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinRessource.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/coherence/CopieVerificateur.h"
#include "solver/coherence/ModeleVerificateur.h"
#include "solver/modele/Semaines.h"

namespace zem::tests {

namespace lecture_tables {

// Makes index n valid and never shrinks: with 3 entries and n = 5 the vector grows to 6, entries 3
// to 5 taking the default, while n = 2 changes nothing. Records may therefore come in any order of
// number.
template <class V>
inline void Agrandir(std::vector<V>& v, std::uint32_t n, const V& defaut = V{}) {
  // The cast comes before the addition, so that where size_t is wider than 32 bits the largest n
  // does not wrap round to a size of 0.
  if (v.size() <= n) v.resize(static_cast<std::size_t>(n) + 1, defaut);
}

// A plain conversion would turn -1 into 4294967295, in effect no limit at all; here anything below
// zero becomes 0.
inline std::uint32_t NonNegatif(std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0; }

inline void LireParametres(TBaseVerification& b) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  b.Geometrie = TGeometrie::De(p.JoursParSemaine, p.HeuresParJour, p.PlacesParJour);
  // A break that is switched off is stored as position 0, whatever position the parameters still
  // hold for it.
  b.RecreationMatin = p.RecreationActive[0] != 0 ? p.PositionRecreation[0] : 0;
  b.RecreationApresMidi = p.RecreationActive[1] != 0 ? p.PositionRecreation[1] : 0;
  b.PoidsMaxMatin = NonNegatif(p.LimitePoidsMatin);
  b.PoidsMaxApresMidi = NonNegatif(p.LimitePoidsApresMidi);
  b.PoidsMaxJour = NonNegatif(p.LimitePoidsJournee);
  b.GestionDemiPension = p.DemiPension.DemiPension != 0;
  b.DebutMidi = NonNegatif(p.DemiPension.DebutDemiPension);
  b.FinMidi = NonNegatif(p.DemiPension.FinDemiPension);
  // The bound is the number of sites in the copy, so the parameters must hold at least as many
  // services.
  for (std::size_t s = 0; s < b.Sites.size(); ++s) {
    // The end of the service goes in before its start: a service with DebutService 8 and
    // FinService 9 gives {true, 9, 8}.
    const TServiceDemiPension& service = p.DemiPension.ServiceDemiPension[s];
    // A service from its first place to the place after it: the morning may
    // run to its end and the afternoon start at its beginning.
    b.Sites[s] = TSiteMidi{service.ServiceActif != 0, NonNegatif(service.FinService),
                           NonNegatif(service.DebutService)};
  }
  // A negative count of days is brought to 0 before the cast below, which would otherwise ask for
  // a huge vector.
  const std::int32_t jours = std::max(0, p.JoursParSemaine);
  b.Jours.assign(static_cast<std::size_t>(jours), TJourVerif{});
  // Flags are read for seven days at most. With a longer week, Jours still has an entry for each
  // day, and those from the eighth on keep their default values.
  for (std::int32_t d = 0; d < jours && d < 7; ++d) {
    const auto D = static_cast<std::size_t>(d);
    b.Jours[D].ServiceMidi = p.JoursConcernesParDemiPension[D] != 0;
    b.Jours[D].MatinNonTravaille = p.MatinsNonTravailles[D] != 0;
    b.Jours[D].ApresMidiNonTravaille = p.ApresMidisNonTravailles[D] != 0;
  }
  // The displayed weeks come from the selection held by WinDomaine, not from the parameters record
  // as the weeks A and B do.
  b.SemainesAffichees = Hebdo::DepuisDomaine(WinDomaine::SemainesSelectionnees);
  b.SemainesA = Hebdo::DepuisDomaine(p.SemainesQ1);
  b.SemainesB = Hebdo::DepuisDomaine(p.SemainesQ2);
  // The kind's own value is the index in NomsGenres, so a name is found directly from a
  // TGenreRessource between 0 and 4.
  for (int g = 0; g < 5; ++g)
    b.NomsGenres[static_cast<std::size_t>(g)] =
        WinRessource::NomGenreRessource(static_cast<TGenreRessource>(g));
}

// Calendars are stored at their own number. A number no calendar uses, below the highest one, is
// left with an empty list, just like a calendar without periods.
inline void LireCalendriers(TBaseVerification& b) {
  WinCalendrier::ParcourirCalendriers(1, [&] {
    const std::uint32_t cal = WinCalendrier::Unite().NumeroCourant();
    Agrandir(b.Calendriers, cal);
    std::vector<TSemaines> periodes;
    WinPeriode::ParcourirPeriodesDuCalendrier(
        cal,
        [&] {
          periodes.push_back(Hebdo::DepuisDomaine(WinPeriode::Unite().Tampon()->DomainePeriode));
          return false;
        },
        false, true);
    b.Calendriers[cal] = std::move(periodes);
    return false;
  });
}

// The unavailabilities of every owner, by (kind of owner, number).
using TIndisponibilites = std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TIndisponibiliteVerif>>;

// Keeps only the hard and soft unavailabilities, and the last field tells them apart (true for
// hard). Within one owner the entries stay in the order of the walk, which the copy is expected to
// keep.
inline TIndisponibilites LireIndisponibilites() {
  TIndisponibilites t;
  WinDisponibilite::ParcourirDisponibilites(WinDisponibilite::IndexProprietaire, [&] {
    const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
    const bool dure = d.GenreDisponibilite == WinDisponibilite::GD_IndisponibiliteDure;
    if (dure || d.GenreDisponibilite == WinDisponibilite::GD_IndisponibiliteSouple)
      t[{d.GenreArticle, d.NumeroArticle}].push_back(
          {static_cast<std::int32_t>(d.PlaceDebut), static_cast<std::int32_t>(d.PlaceFin),
           Hebdo::DepuisDomaine(d.DomaineDisponibilite), dure});
    return false;
  });
  return t;
}

// Returns a copy of the owner's list, or an empty one when the owner has no entry. The kind is
// part of the key because numbers repeat from one kind to another: teacher 3 and room 3 must not
// share their lists.
inline std::vector<TIndisponibiliteVerif> De(const TIndisponibilites& t, std::uint8_t genreArticle,
                                      std::uint32_t numero) {
  const auto it = t.find({genreArticle, numero});
  return it == t.end() ? std::vector<TIndisponibiliteVerif>{} : it->second;
}

inline void LireRessources(TBaseVerification& b, const TIndisponibilites& indispos) {
  // This teacher is recognised by number and left out in addition to the default records, which
  // EstParDefaut catches.
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  WinProfesseur::ParcourirProfesseurs(WinProfesseur::IndexNoms, [&] {
    if (WinProfesseur::Unite().EstParDefaut()) return false;
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    if (n == nonDesigne) return false;
    const TProfesseur& p = *WinProfesseur::Unite().Tampon();
    TRessourceVerif r;
    r.Genre = GenreProfesseur;
    r.Numero = n;
    const std::string prenom = p.Prenom;
    // The separating space is added only when there is a first name, so a name standing alone has
    // no trailing space.
    r.Nom = prenom.empty() ? p.Nom.str() : p.Nom.str() + " " + prenom;
    r.Limites.NombreDOccurences = NonNegatif(p.NombreDOccurences);
    r.Limites.TravailEnDemiJournee = p.TravailEnDemiJournee;
    r.Limites.MaxHeuresParJour = NonNegatif(p.MaxHeuresParJour);
    r.Limites.MaxHeuresMatin = NonNegatif(p.MaxHeuresMatin);
    r.Limites.MaxHeuresApresMidi = NonNegatif(p.MaxHeuresApresMidi);
    r.Limites.MaxMatinsTravailles = p.MaxMatinsTravailles;
    r.Limites.MaxApresMidisTravailles = p.MaxApresMidisTravailles;
    r.Limites.JoursLibresGarantis = NonNegatif(p.JoursLibresGarantis);
    r.Limites.DemiJoursLibresGarantis = NonNegatif(p.DemiJoursLibresGarantis);
    r.Indisponibilites = De(indispos, WinDisponibilite::GA_Professeur, n);
    b.Professeurs.push_back(std::move(r));
    return false;
  });
  WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
    if (WinClasse::Unite().EstParDefaut()) return false;
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    const TClasse& c = *WinClasse::Unite().Tampon();
    TRessourceVerif r;
    r.Genre = GenreClasse;
    r.Numero = n;
    r.Nom = c.Nom;
    r.Calendrier = c.Calendrier;
    // Class limits are copied as they stand, without the floor at zero that NonNegatif gives most
    // of the teachers' limits.
    r.Limites.TravailEnDemiJournee = c.TravailEnDemiJournee;
    r.Limites.MaxHeuresParJour = c.MaxHeuresParJour;
    r.Limites.MaxHeuresMatin = c.MaxHeuresMatin;
    r.Limites.MaxHeuresApresMidi = c.MaxHeuresApresMidi;
    r.Limites.MaxMatinsTravailles = c.MaxMatinsTravailles;
    r.Limites.MaxApresMidisTravailles = c.MaxApresMidisTravailles;
    r.Indisponibilites = De(indispos, WinDisponibilite::GA_Classe, n);
    b.Classes.push_back(std::move(r));
    return false;
  });
  WinSalle::ParcourirSalles(WinSalle::IndexNom, [&] {
    if (WinSalle::Unite().EstParDefaut()) return false;
    const std::uint32_t n = WinSalle::Unite().NumeroCourant();
    const TSalle& s = *WinSalle::Unite().Tampon();
    TRessourceVerif r;
    r.Genre = GenreSalle;
    r.Numero = n;
    r.Nom = s.Nom;
    r.Limites.NombreDOccurences = NonNegatif(s.NombreDOccurences);
    r.Indisponibilites = De(indispos, WinDisponibilite::GA_Salle, n);
    b.Salles.push_back(std::move(r));
    return false;
  });
  WinPartieDeClasse::ParcourirPartiesDeClasse(0, [&] {
    const std::uint32_t n = WinPartieDeClasse::Unite().NumeroCourant();
    const TPartieDeClasse& p = *WinPartieDeClasse::Unite().Tampon();
    // Both tables are indexed by the part's number and grown together, so an index valid in one is
    // valid in the other.
    Agrandir(b.ClasseDePartie, n);
    Agrandir(b.NomsParties, n);
    b.ClasseDePartie[n] = p.Classe;
    b.NomsParties[n] = p.Nom;
    return false;
  });
  WinRelationPartiesDeClasse::ParcourirRelationsPartiesDeClasse(0, [&] {
    const TRelationPartiesDeClasse& r = *WinRelationPartiesDeClasse::Unite().Tampon();
    b.RelationsParties.emplace_back(r.Partie1, r.Partie2);
    return false;
  });
  WinRelationGroupeComposante::ParcourirRelationsGroupeComposante(0, [&] {
    const TRelationGroupeComposante& r = *WinRelationGroupeComposante::Unite().Tampon();
    b.ComposantesGroupes.push_back({r.Groupe, r.GenreComposante, r.Composante});
    return false;
  });
  // The mask drops the top bit of Incompatibilite and keeps the seven below it: 0x83 is stored as
  // 3.
  WinContrainteMatiereClasse::ParcourirContraintesMatiereClasse(0, [&] {
    const TContrainteMatiereClasse& k = *WinContrainteMatiereClasse::Unite().Tampon();
    b.ContraintesMatieres.push_back({WinContrainteMatiereClasse::Unite().NumeroCourant(), k.Classe,
                                     k.Matiere1, k.Matiere2,
                                     static_cast<std::uint8_t>(k.Incompatibilite & 0x7F),
                                     NonNegatif(k.MaxHeures)});
    return false;
  });
  WinMatiere::ParcourirMatieres(0, [&] {
    const std::uint32_t n = WinMatiere::Unite().NumeroCourant();
    Agrandir(b.NomsMatieres, n);
    b.NomsMatieres[n] = WinMatiere::Unite().Tampon()->Libelle;
    return false;
  });
}

inline void LireCours(TBaseVerification& b, const TIndisponibilites& indispos) {
  // Position of each course in b.Cours by its number, for the links read below. An index stays
  // good when push_back reallocates the vector, where a pointer would not.
  std::map<std::uint32_t, std::size_t> rang;
  WinCours::ParcourirCours(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    TCoursVerif v;
    v.Numero = WinCours::Unite().NumeroCourant();
    v.Duree = c.Duree;
    v.Periode = c.Periode;
    v.ChoixSemaine = c.ChoixSemaine;
    v.Parente = c.Parente;
    v.CoursPere = c.CoursPere;
    v.StatutCours = c.StatutCours;
    v.Fractionnable = c.Fractionnable;
    v.AvecInterClasse = c.AvecInterClasse;
    v.Calendrier = c.Calendrier;
    v.DomainePotentiel = Hebdo::DepuisDomaine(c.DomainePotentiel);
    v.CoEnseignement = c.CoEnseignement;
    v.Matiere = c.Matiere;
    // Only a simple course that is in a placed state at a place of 0 or more gets its place;
    // parents, children and unplaced courses keep the default of TCoursVerif.
    if (c.Parente == WinCours::CoursSimple && WinCours::EstPlace(c.Etat) && c.Place >= 0)
      v.Place = c.Place;
    if (c.Periode != SemaineAB) v.LibelleSemaine = WinFrequence::TexteChoixSemaine(c.ChoixSemaine);
    v.Indisponibilites = De(indispos, WinDisponibilite::GA_Cours, v.Numero);
    // Taken before the push_back, when the size is still the index the new course will have.
    rang[v.Numero] = b.Cours.size();
    b.Cours.push_back(std::move(v));
    return false;
  });
  WinRelationCoursRessource::ParcourirRelations(0, [&] {
    const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
    const auto it = rang.find(l.Cours);
    // A link whose course was not met in the walk above has no entry to go to and is passed over.
    if (it == rang.end()) return false;
    TLienVerif lien;
    lien.Genre = l.GenreRessource;
    lien.Ressource = l.Ressource;
    lien.Semaines = Hebdo::DepuisDomaine(l.DomaineRelation);
    lien.Matiere = l.Matiere;
    // Only links to classes and parts of classes carry a weight, and it is at least 1: a computed
    // weight of 0 is stored as 1. Links of other kinds keep the default.
    if (l.GenreRessource == GenreClasse || l.GenreRessource == GenrePartieDeClasse)
      lien.Poids = std::max<std::uint32_t>(
          1, WinInfoPoids::PoidsDuCoursPourClasse(l.GenreRessource, l.Ressource, l.Cours, false));
    b.Cours[it->second].Liens.push_back(lien);
    return false;
  });
}

}  // namespace lecture_tables

inline std::shared_ptr<TBaseVerification> LireTablesVerificateur() {
  using namespace lecture_tables;
  auto b = std::make_shared<TBaseVerification>();
  LireParametres(*b);
  LireCalendriers(*b);
  const TIndisponibilites indispos = LireIndisponibilites();
  LireRessources(*b, indispos);
  LireCours(*b, indispos);
  // This has to come last: the rates are computed over the copy as the readers have filled it,
  // together with the model read from the base.
  CopieVerificateur::CalculerTauxOccupation(*b, ModeleDeLaBase::LireModele());
  return b;
}

}  // namespace zem::tests
