#include "solver/base/LectureVerificateur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <numeric>
#include <set>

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
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/modele/Semaines.h"

namespace zem::LectureVerificateur {

namespace {

template <class V>
void Agrandir(std::vector<V>& v, std::uint32_t n, const V& defaut = V{}) {
  if (v.size() <= n) v.resize(static_cast<std::size_t>(n) + 1, defaut);
}

std::uint32_t NonNegatif(std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0; }

void LireParametres(TBaseVerification& b) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  b.Geometrie = TGeometrie::De(p.JoursParSemaine, p.HeuresParJour, p.PlacesParJour);
  b.RecreationMatin = p.RecreationActive[0] != 0 ? p.PositionRecreation[0] : 0;
  b.RecreationApresMidi = p.RecreationActive[1] != 0 ? p.PositionRecreation[1] : 0;
  b.PoidsMaxMatin = NonNegatif(p.LimitePoidsMatin);
  b.PoidsMaxApresMidi = NonNegatif(p.LimitePoidsApresMidi);
  b.PoidsMaxJour = NonNegatif(p.LimitePoidsJournee);
  b.GestionDemiPension = p.DemiPension.DemiPension != 0;
  b.DebutMidi = NonNegatif(p.DemiPension.DebutDemiPension);
  b.FinMidi = NonNegatif(p.DemiPension.FinDemiPension);
  for (std::size_t s = 0; s < b.Sites.size(); ++s) {
    const TServiceDemiPension& service = p.DemiPension.ServiceDemiPension[s];
    // A service from its first place to the place after it: the morning may
    // run to its end and the afternoon start at its beginning.
    b.Sites[s] = TSiteMidi{service.ServiceActif != 0, NonNegatif(service.FinService),
                           NonNegatif(service.DebutService)};
  }
  const std::int32_t jours = std::max(0, p.JoursParSemaine);
  b.Jours.assign(static_cast<std::size_t>(jours), TJourVerif{});
  for (std::int32_t d = 0; d < jours && d < 7; ++d) {
    const auto D = static_cast<std::size_t>(d);
    b.Jours[D].ServiceMidi = p.JoursConcernesParDemiPension[D] != 0;
    b.Jours[D].MatinNonTravaille = p.MatinsNonTravailles[D] != 0;
    b.Jours[D].ApresMidiNonTravaille = p.ApresMidisNonTravailles[D] != 0;
  }
  b.SemainesAffichees = Hebdo::DepuisDomaine(WinDomaine::SemainesSelectionnees);
  b.SemainesA = Hebdo::DepuisDomaine(p.SemainesQ1);
  b.SemainesB = Hebdo::DepuisDomaine(p.SemainesQ2);
  for (int g = 0; g < 5; ++g)
    b.NomsGenres[static_cast<std::size_t>(g)] =
        WinRessource::NomGenreRessource(static_cast<TGenreRessource>(g));
}

void LireCalendriers(TBaseVerification& b) {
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

TIndisponibilites LireIndisponibilites() {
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

std::vector<TIndisponibiliteVerif> De(const TIndisponibilites& t, std::uint8_t genreArticle,
                                      std::uint32_t numero) {
  const auto it = t.find({genreArticle, numero});
  return it == t.end() ? std::vector<TIndisponibiliteVerif>{} : it->second;
}

void LireRessources(TBaseVerification& b, const TIndisponibilites& indispos) {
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

void LireCours(TBaseVerification& b, const TIndisponibilites& indispos) {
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
    if (c.Periode != SemaineAB) v.LibelleSemaine = WinFrequence::TexteChoixSemaine(c.ChoixSemaine);
    v.Indisponibilites = De(indispos, WinDisponibilite::GA_Cours, v.Numero);
    rang[v.Numero] = b.Cours.size();
    b.Cours.push_back(std::move(v));
    return false;
  });
  WinRelationCoursRessource::ParcourirRelations(0, [&] {
    const TRelationCoursRessource& l = *WinRelationCoursRessource::Unite().Tampon();
    const auto it = rang.find(l.Cours);
    if (it == rang.end()) return false;
    TLienVerif lien;
    lien.Genre = l.GenreRessource;
    lien.Ressource = l.Ressource;
    lien.Semaines = Hebdo::DepuisDomaine(l.DomaineRelation);
    lien.Matiere = l.Matiere;
    if (l.GenreRessource == GenreClasse || l.GenreRessource == GenrePartieDeClasse)
      lien.Poids = std::max<std::uint32_t>(
          1, WinInfoPoids::PoidsDuCoursPourClasse(l.GenreRessource, l.Ressource, l.Cours, false));
    b.Cours[it->second].Liens.push_back(lien);
    return false;
  });
}

// ---- The occupation rate of a resource over the weeks displayed: the places
// its courses take a week over the places it has free a week, in percent.

// A fraction kept as it is computed (numerator, denominator).
struct TFraction {
  std::int64_t Num = 0;
  std::int64_t Den = 1;
  void Simplifier() {
    const std::int64_t d = std::gcd(Num, Den);
    if (d > 1) {
      Num /= d;
      Den /= d;
    }
  }
  TFraction& operator+=(const TFraction& f) {
    *this = {Num * f.Den + f.Num * Den, Den * f.Den};
    Simplifier();
    return *this;
  }
};

int Semaines(TSemaines s) { return std::popcount(s); }

class TTauxOccupation {
 public:
  explicit TTauxOccupation(const TBaseVerification& b) : b_(b) {
    const TypeInfosBase& p = WinPreference::InfosBaseCourante();
    semaines_ = b.SemainesAffichees & ~Hebdo::DepuisDomaine(p.SemainesFeriees);
    parJour_ = std::max(0, b.Geometrie.PlacesParJour);
    jours_ = std::max(0, b.Geometrie.NombreJours);
    midiGere_ = p.DemiPension.DemiPension != 0;
    for (std::int32_t d = 0; d < jours_ && d < 7; ++d)
      jourMidi_[static_cast<std::size_t>(d)] = p.JoursConcernesParDemiPension[d] != 0;
    // The shortest lunch service in use, taken in order until the first
    // unused one.
    if (midiGere_)
      for (const TServiceDemiPension& service : p.DemiPension.ServiceDemiPension) {
        if (service.ServiceActif == 0) break;
        if (service.DebutService >= service.FinService) continue;
        const std::int32_t l = service.FinService - service.DebutService;
        dureeMidi_ = dureeMidi_ == 0 ? l : std::min(dureeMidi_, l);
      }
    WinRelationSalles::ParcourirRelationsSalles(0, [&] {
      const TRelationSalles& r = *WinRelationSalles::Unite().Tampon();
      sallesDuGroupe_[r.GroupeDeSalles].push_back(r.Salle);
      return false;
    });
    for (std::size_t i = 0; i < b.Cours.size(); ++i)
      for (const TLienVerif& l : b.Cours[i].Liens) coursDe_[{l.Genre, l.Ressource}].push_back(i);
  }

  std::uint32_t Taux(const TRessourceVerif& r) const {
    TFraction h = PlacesDesCours(r.Genre, r.Numero);
    TFraction d = PlacesLibres(r);
    if (r.Genre == GenreSalle) d.Num *= std::max<std::uint32_t>(1, r.Limites.NombreDOccurences);
    // (h / d) x 100, the quotient's integer part.
    const std::int64_t num = h.Num * d.Den, den = h.Den * d.Num;
    if (den <= 0) return 2147483647u;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(num * 100 / den, 0, 2147483647));
  }

 private:
  // A place of the week in a half-day not worked (a day not worked at all
  // counting its midday window too).
  bool NonOuvree(std::int32_t place) const {
    if (parJour_ <= 0 || place < 0) return false;
    const std::int32_t d = place / parJour_, s = place % parJour_;
    if (d >= static_cast<std::int32_t>(b_.Jours.size())) return false;
    const TJourVerif& j = b_.Jours[static_cast<std::size_t>(d)];
    return (s < static_cast<std::int32_t>(b_.DebutMidi) && j.MatinNonTravaille) ||
           (s >= static_cast<std::int32_t>(b_.FinMidi) && j.ApresMidiNonTravaille) ||
           (j.MatinNonTravaille && j.ApresMidiNonTravaille);
  }

  // The places a week the teaching courses of the resource take (a course
  // of one kind of week, or of a single week, counting half; a father
  // course left out); for a room those of the rooms of its group too; for a
  // class those of its parts, each over the parts that may run beside it.
  TFraction PlacesDesCours(std::uint8_t genre, std::uint32_t numero) const {
    std::int64_t places = 0;
    std::set<std::size_t> vus;
    std::vector<std::uint32_t> visites{numero};
    if (genre == GenreSalle)
      for (std::size_t i = 0; i < visites.size(); ++i) {
        const auto it = sallesDuGroupe_.find(visites[i]);
        if (it == sallesDuGroupe_.end()) continue;
        for (const std::uint32_t s : it->second)
          if (std::find(visites.begin(), visites.end(), s) == visites.end()) visites.push_back(s);
      }
    for (const std::uint32_t v : visites) {
      const auto it = coursDe_.find({genre, v});
      if (it == coursDe_.end()) continue;
      for (const std::size_t i : it->second) {
        const TCoursVerif& c = b_.Cours[i];
        if (c.StatutCours != 0 || c.Parente == CoursParent || !vus.insert(i).second) continue;
        bool pendant = false;
        for (const TLienVerif& l : c.Liens)
          pendant |= l.Genre == genre && l.Ressource == v && (l.Semaines & semaines_) != 0;
        if (!pendant) continue;
        std::int64_t k = Semaines(c.DomainePotentiel & semaines_);
        if (c.Periode == SemaineAB || k == 1) k *= 2;
        places += k * c.Duree;
      }
    }
    TFraction f{places, 2 * std::max(1, Semaines(semaines_))};
    f.Simplifier();
    if (genre == GenreClasse) {
      std::vector<std::uint32_t> parties;
      for (std::uint32_t p = 1; p < b_.ClasseDePartie.size(); ++p)
        if (b_.ClasseDePartie[p] == numero) parties.push_back(p);
      const std::vector<std::int64_t> paralleles = PartiesParalleles(parties);
      for (std::size_t i = 0; i < parties.size(); ++i) {
        TFraction partie = PlacesDesCours(GenrePartieDeClasse, parties[i]);
        partie.Den *= std::max<std::int64_t>(1, paralleles[i]);
        f += partie;
      }
    }
    return f;
  }

  // For each part, how many parts of its class may run at the same time as
  // it (itself included): the parts it is not linked to, less, one by one,
  // the part most linked to the others of them.
  std::vector<std::int64_t> PartiesParalleles(const std::vector<std::uint32_t>& parties) const {
    const std::size_t n = parties.size();
    const auto lie = [&](std::size_t i, std::size_t j) {
      for (const auto& [a, c] : b_.RelationsParties)
        if (a == parties[i] && c == parties[j]) return true;
      return false;
    };
    std::vector<std::int64_t> nombres(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
      std::vector<std::size_t> reste;
      for (std::size_t j = 0; j < n; ++j)
        if (j != i && !lie(i, j)) reste.push_back(j);
      std::int64_t m = 1 + static_cast<std::int64_t>(reste.size());
      while (m > 1) {
        std::vector<int> liens(reste.size(), 0);
        for (std::size_t x = 0; x < reste.size(); ++x)
          for (std::size_t y = x + 1; y < reste.size(); ++y)
            if (lie(reste[x], reste[y])) {
              ++liens[x];
              ++liens[y];
            }
        const auto plus = std::max_element(liens.begin(), liens.end());
        if (plus == liens.end() || *plus == 0) break;
        reste.erase(reste.begin() + (plus - liens.begin()));
        --m;
      }
      nombres[i] = m;
    }
    return nombres;
  }

  // The places of the week the resource has free, a week on average: the
  // places of the week less its unavailable ones and those of the half-days
  // not worked, and, with the half-board, the time of the shortest lunch
  // service kept free each day.
  TFraction PlacesLibres(const TRessourceVerif& r) const {
    const std::int64_t n = Semaines(semaines_);
    const std::int32_t parSemaine = std::max(0, b_.Geometrie.PlacesParSemaine);
    std::int64_t nonOuvrees = 0;
    for (std::int32_t q = 0; q < parSemaine; ++q) nonOuvrees += NonOuvree(q) ? 1 : 0;
    std::int64_t total = n * parSemaine, retirees = n * nonOuvrees;
    std::vector<TSemaines> indisponibles(static_cast<std::size_t>(parSemaine), 0);
    for (const TIndisponibiliteVerif& i : r.Indisponibilites)
      for (std::int32_t q = std::max(0, i.Debut); q <= i.Fin && q < parSemaine; ++q)
        indisponibles[static_cast<std::size_t>(q)] |= i.Semaines & semaines_;
    // The unavailable places within each day's midday window, by week.
    std::map<std::pair<std::int32_t, int>, std::int64_t> midi;
    for (std::int32_t q = 0; q < parSemaine; ++q) {
      const TSemaines w = indisponibles[static_cast<std::size_t>(q)];
      if (w == 0) continue;
      total -= Semaines(w);
      if (midiGere_ && parJour_ > 0) {
        const std::int32_t d = q / parJour_, s = q % parJour_;
        if (d < static_cast<std::int32_t>(b_.Jours.size()) &&
            !(b_.Jours[static_cast<std::size_t>(d)].MatinNonTravaille &&
              b_.Jours[static_cast<std::size_t>(d)].ApresMidiNonTravaille) &&
            s >= static_cast<std::int32_t>(b_.DebutMidi) && s < static_cast<std::int32_t>(b_.FinMidi))
          for (int t = 0; t < 64; ++t)
            if ((w >> t) & 1u) ++midi[{d, t}];
      }
      if (NonOuvree(q)) retirees -= Semaines(w);
    }
    if (midiGere_ && dureeMidi_ > 0)
      for (std::int32_t d = 0; d < jours_ && d < 7; ++d) {
        if (!jourMidi_[static_cast<std::size_t>(d)]) continue;
        for (int t = 0; t < 64; ++t) {
          if (((semaines_ >> t) & 1u) == 0) continue;
          const auto it = midi.find({d, t});
          const std::int64_t compte = it == midi.end() ? 0 : it->second;
          if (compte < dureeMidi_) total -= dureeMidi_ - compte;
        }
      }
    TFraction f{total - retirees, std::max<std::int64_t>(1, n)};
    f.Simplifier();
    return f;
  }

  const TBaseVerification& b_;
  TSemaines semaines_ = 0;
  std::int32_t parJour_ = 0, jours_ = 0;
  bool midiGere_ = false;
  std::array<bool, 7> jourMidi_{};
  std::int32_t dureeMidi_ = 0;
  std::map<std::uint32_t, std::vector<std::uint32_t>> sallesDuGroupe_;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::size_t>> coursDe_;
};

void CalculerTauxOccupation(TBaseVerification& b) {
  const TTauxOccupation taux(b);
  for (std::vector<TRessourceVerif>* liste : {&b.Professeurs, &b.Classes, &b.Salles})
    for (TRessourceVerif& r : *liste) r.TauxOccupation = taux.Taux(r);
}

}  // namespace

std::shared_ptr<TBaseVerification> LireBaseCourante() {
  auto b = std::make_shared<TBaseVerification>();
  LireParametres(*b);
  LireCalendriers(*b);
  const TIndisponibilites indispos = LireIndisponibilites();
  LireRessources(*b, indispos);
  LireCours(*b, indispos);
  CalculerTauxOccupation(*b);
  return b;
}

}  // namespace zem::LectureVerificateur
