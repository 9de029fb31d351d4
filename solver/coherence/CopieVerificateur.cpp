#include "solver/coherence/CopieVerificateur.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zem::CopieVerificateur {

namespace {

std::uint32_t NonNegatif(std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0; }

// The owner's kind of the availabilities of a genre of resources.
std::uint8_t ArticleDuGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreClasse:
      return ArticleClasse;
    case GenreSalle:
      return ArticleSalle;
    default:
      return ArticleProfesseur;
  }
}

// The hard and soft unavailabilities of an owner, in the order of the
// availability table's owner index: by kind of availability (the soft ones
// first), then by record.
std::vector<TIndisponibiliteVerif> Indisponibilites(const TModelePlacement& m,
                                                    std::uint8_t genreArticle,
                                                    std::uint32_t numero) {
  std::vector<TIndisponibiliteVerif> r;
  for (const std::uint8_t genre : {IndisponibiliteSouple, IndisponibiliteDure})
    for (const std::uint32_t i : m.DisponibilitesArticle(genreArticle, numero)) {
      const TDisponibiliteModele& d = m.Disponibilites[i];
      if (d.GenreDisponibilite == genre)
        r.push_back({d.PlaceDebut, d.PlaceFin, d.Semaines, genre == IndisponibiliteDure});
    }
  return r;
}

std::string Nom(const TModelePlacement& m, std::uint8_t genre, std::uint32_t numero) {
  const std::vector<std::string>& noms = m.NomsRessources[genre];
  return numero < noms.size() ? noms[numero] : std::string();
}

void CopierParametres(TBaseVerification& b, const TModelePlacement& m, const TTextes& textes) {
  const TParametresRegles& p = m.Parametres;
  b.Geometrie = m.Geometrie;
  b.RecreationMatin = p.RecreationActive[0] ? static_cast<std::uint32_t>(p.PositionRecreation[0]) : 0;
  b.RecreationApresMidi =
      p.RecreationActive[1] ? static_cast<std::uint32_t>(p.PositionRecreation[1]) : 0;
  b.PoidsMaxMatin = NonNegatif(p.LimitePoidsMatin);
  b.PoidsMaxApresMidi = NonNegatif(p.LimitePoidsApresMidi);
  b.PoidsMaxJour = NonNegatif(p.LimitePoidsJournee);
  b.GestionDemiPension = p.DemiPension;
  b.DebutMidi = NonNegatif(p.DebutDemiPension);
  b.FinMidi = NonNegatif(p.FinDemiPension);
  for (std::size_t s = 0; s < b.Sites.size(); ++s) {
    const TParametresRegles::TServiceDemiPension& service = p.ServicesDemiPension[s];
    // A service from its first place to the place after it: the morning may
    // run to its end and the afternoon start at its beginning.
    b.Sites[s] = TSiteMidi{service.ServiceActif, NonNegatif(service.FinService),
                           NonNegatif(service.DebutService)};
  }
  const std::int32_t jours = std::max(0, m.Geometrie.NombreJours);
  b.Jours.assign(static_cast<std::size_t>(jours), TJourVerif{});
  for (std::int32_t d = 0; d < jours && d < 7; ++d) {
    const auto D = static_cast<std::size_t>(d);
    b.Jours[D].ServiceMidi = p.JoursConcernesParDemiPension[D];
    b.Jours[D].MatinNonTravaille = p.MatinsNonTravailles[D];
    b.Jours[D].ApresMidiNonTravaille = p.ApresMidisNonTravailles[D];
  }
  b.SemainesAffichees = m.SemainesAffichees;
  b.SemainesA = m.SemainesFrequences[1];
  b.SemainesB = m.SemainesFrequences[2];
  b.NomsGenres = textes.NomsGenres;
  // A calendar without periods counts as one of the whole year.
  for (std::size_t cal = 1; cal < m.PeriodesDesCalendriers.size(); ++cal) {
    if (b.Calendriers.size() <= cal) b.Calendriers.resize(cal + 1);
    b.Calendriers[cal] = m.PeriodesDesCalendriers[cal];
  }
}

// The limits of a teacher, a class or a room as its record keeps them.
TLimitesVerif Limites(const TModelePlacement& m, std::uint8_t genre, std::uint32_t n) {
  TLimitesVerif l;
  if (genre == GenreSalle || genre == GenreProfesseur)
    l.NombreDOccurences = NonNegatif(m.NombreDOccurences(genre, n));
  if (genre == GenreSalle) return l;
  const TLimitesHoraires& h = m.LimitesHorairesRessource(genre, n);
  const TLimitesProfesseur& s = m.LimitesSemaine(genre, n);
  // A class's record keeps its hour maxima unsigned.
  const auto heures = [&](std::int32_t v) {
    return genre == GenreClasse ? static_cast<std::uint32_t>(v) : NonNegatif(v);
  };
  l.TravailEnDemiJournee = s.TravailEnDemiJournee;
  l.MaxHeuresParJour = heures(h.MaxHeuresParJour);
  l.MaxHeuresMatin = heures(h.MaxHeuresMatin);
  l.MaxHeuresApresMidi = heures(h.MaxHeuresApresMidi);
  l.MaxMatinsTravailles = s.MaxMatinsTravailles;
  l.MaxApresMidisTravailles = s.MaxApresMidisTravailles;
  l.JoursLibresGarantis = NonNegatif(s.JoursLibresGarantis);
  l.DemiJoursLibresGarantis = NonNegatif(s.DemiJoursLibresGarantis);
  return l;
}

void CopierRessources(TBaseVerification& b, const TModelePlacement& m) {
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle}) {
    std::vector<TRessourceVerif>& liste = genre == GenreProfesseur ? b.Professeurs
                                          : genre == GenreClasse   ? b.Classes
                                                                   : b.Salles;
    for (const std::uint32_t n : m.RessourcesParNom[genre]) {
      TRessourceVerif r;
      r.Genre = genre;
      r.Numero = n;
      r.Nom = Nom(m, genre, n);
      r.Limites = Limites(m, genre, n);
      if (genre == GenreClasse) r.Calendrier = m.CalendrierDeClasse(n);
      r.Indisponibilites = Indisponibilites(m, ArticleDuGenre(genre), n);
      liste.push_back(std::move(r));
    }
  }
  if (m.ClasseDePartie.size() > 1) {
    b.ClasseDePartie = m.ClasseDePartie;
    b.NomsParties = m.NomsRessources[GenrePartieDeClasse];
    b.NomsParties.resize(b.ClasseDePartie.size());
  }
  b.RelationsParties = m.RelationsParties;
  b.ComposantesGroupes = m.ComposantesEnregistrees;
  if (!m.NomsMatieres.empty()) b.NomsMatieres = m.NomsMatieres;
  // In record order.
  for (const TContrainteMatiereModele& k : m.ContraintesMatieres)
    b.ContraintesMatieres.push_back(
        {k.Numero, k.Classe, k.Matiere1, k.Matiere2, k.Incompatibilite, NonNegatif(k.MaxHeures)});
  std::stable_sort(b.ContraintesMatieres.begin(), b.ContraintesMatieres.end(),
                   [](const TContrainteMatiereVerif& x, const TContrainteMatiereVerif& y) {
                     return x.Numero < y.Numero;
                   });
}

void CopierCours(TBaseVerification& b, const TModelePlacement& m, const TTextes& textes) {
  std::vector<std::uint32_t> liens;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c)) continue;
    TCoursVerif v;
    v.Numero = c;
    v.Duree = m.Duree[c];
    v.Periode = m.Periode[c];
    v.ChoixSemaine = m.ChoixSemaine[c];
    v.Parente = m.Parente[c];
    v.CoursPere = m.Parente[c] == CoursFils ? m.CoursPere[c] : 0;
    v.StatutCours = m.StatutCours[c];
    v.Fractionnable = m.Fractionnable[c] != 0;
    v.AvecInterClasse = m.AvecInterClasse[c] != 0;
    v.Calendrier = m.CalendrierCours[c];
    v.DomainePotentiel = m.DomainePotentiel[c];
    v.CoEnseignement = c < m.CoEnseignement.size() && m.CoEnseignement[c] != 0;
    v.Matiere = m.Matiere[c];
    if (v.Parente == CoursSimple && EstEtatPlace(m.Etat[c]) && m.Place[c] >= 0) v.Place = m.Place[c];
    if (v.Periode != SemaineAB)
      v.LibelleSemaine = textes.LibellesChoixSemaine[std::min<std::size_t>(v.ChoixSemaine, 3)];
    v.Indisponibilites = Indisponibilites(m, ArticleCours, c);
    // The links in the order of their records.
    const std::span<const std::uint32_t> duCours = m.LiensDuCours(c);
    liens.assign(duCours.begin(), duCours.end());
    const auto numero = [&](std::uint32_t l) { return l < m.LienNumero.size() ? m.LienNumero[l] : 0; };
    std::stable_sort(liens.begin(), liens.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return numero(x) < numero(y); });
    for (const std::uint32_t l : liens) {
      TLienVerif lien;
      lien.Genre = m.LienGenre[l];
      lien.Ressource = m.LienRessource[l];
      lien.Semaines = m.LienSemaines[l];
      lien.Matiere = l < m.LienMatiere.size() ? m.LienMatiere[l] : 0;
      if (lien.Genre == GenreClasse || lien.Genre == GenrePartieDeClasse)
        lien.Poids = std::max<std::uint32_t>(1, NonNegatif(m.LienPoids[l]));
      v.Liens.push_back(lien);
    }
    b.Cours.push_back(std::move(v));
  }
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
  TTauxOccupation(const TBaseVerification& b, const TModelePlacement& m) : b_(b), m_(m) {
    const TParametresRegles& p = m.Parametres;
    semaines_ = b.SemainesAffichees & ~m.SemainesFeriees;
    parJour_ = std::max(0, b.Geometrie.PlacesParJour);
    jours_ = std::max(0, b.Geometrie.NombreJours);
    midiGere_ = p.DemiPension;
    for (std::int32_t d = 0; d < jours_ && d < 7; ++d)
      jourMidi_[static_cast<std::size_t>(d)] = p.JoursConcernesParDemiPension[static_cast<std::size_t>(d)];
    // The shortest lunch service in use, taken in order until the first
    // unused one.
    if (midiGere_)
      for (const TParametresRegles::TServiceDemiPension& service : p.ServicesDemiPension) {
        if (!service.ServiceActif) break;
        if (service.DebutService >= service.FinService) continue;
        const std::int32_t l = service.FinService - service.DebutService;
        dureeMidi_ = dureeMidi_ == 0 ? l : std::min(dureeMidi_, l);
      }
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
  bool NonOuvree(std::int32_t place) const { return b_.PlaceNonOuvree(place); }

  // The places a week the teaching courses of the resource take (a course
  // of one kind of week, or of a single week, counting half; a father
  // course left out); for a room those of the rooms of its group too; for a
  // class those of its parts, each over the parts that may run beside it.
  TFraction PlacesDesCours(std::uint8_t genre, std::uint32_t numero) const {
    std::int64_t places = 0;
    std::set<std::size_t> vus;
    std::vector<std::uint32_t> visites{numero};
    if (genre == GenreSalle)
      for (std::size_t i = 0; i < visites.size(); ++i)
        for (const std::uint32_t s : m_.SallesDuGroupe(visites[i]))
          if (std::find(visites.begin(), visites.end(), s) == visites.end()) visites.push_back(s);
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
  const TModelePlacement& m_;
  TSemaines semaines_ = 0;
  std::int32_t parJour_ = 0, jours_ = 0;
  bool midiGere_ = false;
  std::array<bool, 7> jourMidi_{};
  std::int32_t dureeMidi_ = 0;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::size_t>> coursDe_;
};

}  // namespace

void CalculerTauxOccupation(TBaseVerification& b, const TModelePlacement& m) {
  const TTauxOccupation taux(b, m);
  for (std::vector<TRessourceVerif>* liste : {&b.Professeurs, &b.Classes, &b.Salles})
    for (TRessourceVerif& r : *liste) r.TauxOccupation = taux.Taux(r);
}

std::shared_ptr<TBaseVerification> DuModele(const TModelePlacement& m, const TTextes& textes) {
  auto b = std::make_shared<TBaseVerification>();
  CopierParametres(*b, m, textes);
  CopierRessources(*b, m);
  CopierCours(*b, m, textes);
  CalculerTauxOccupation(*b, m);
  return b;
}

}  // namespace zem::CopieVerificateur
