#include "solver/placement/WinEvaluationRessource.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <stdexcept>

#include "framework/Assertion.h"
#include "framework/Mathematique.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace {

using M = TMethodesMathematique;

bool Dans(const TEnsemble256& e, int i) { return Ensemble256::Contient(e, i); }

TEnsemble256 Union(const TEnsemble256& a, const TEnsemble256& b) {
  TEnsemble256 u = a;
  Ensemble256::Unir(u, b);
  return u;
}

TEnsemble256 Difference(const TEnsemble256& a, const TEnsemble256& b) {
  TEnsemble256 d = a;
  Ensemble256::Soustraire(d, b);
  return d;
}

TEnsemble256 Intersection(const TEnsemble256& a, const TEnsemble256& b) {
  TEnsemble256 i;
  for (std::size_t k = 0; k < 4; ++k) i.Mots[k] = a.Mots[k] & b.Mots[k];
  return i;
}

}  // namespace

TEvaluationRessource::TEvaluationRessource(const TModelePlacement& modele,
                                           const TParametresEvaluation& parametres,
                                           TSemaines semaines)
    : Modele_(&modele),
      Parametres_(&parametres),
      Geometrie_(modele.Geometrie),
      Semaines_(semaines & Hebdo::Annee),
      Masque_(std::make_unique<TMasqueCours>()),
      JoursMemorises_(std::make_shared<TJoursMemorises>()) {
  // The day pictures are 256-bit sets and the half-days worked one byte per
  // week: a grid beyond them would be read past their ends.
  if (Geometrie_.NombreJours < 1 || Geometrie_.NombreJours > JoursMaximum ||
      Geometrie_.PlacesParJour < 1 || Geometrie_.PlacesParJour > TGeometrie::MaxPlacesParJour)
    throw std::invalid_argument(
        "TEvaluationRessource : la grille doit avoir de 1 à 7 jours de 1 à 256 places");
  for (std::size_t w = 1; w < RangsSemaines_.size(); ++w) {
    const bool avant = Hebdo::Contient(Semaines_, static_cast<int>(w - 1));
    RangsSemaines_[w] = static_cast<std::uint8_t>(RangsSemaines_[w - 1] + (avant ? 1 : 0));
  }
  JoursCouverts_ = static_cast<std::size_t>(Hebdo::Nombre(Semaines_)) *
                   static_cast<std::size_t>(Geometrie_.NombreJours);
  // The weeks covered alone, in order, as an image lays them out: a picture
  // of the whole year would be written out for every resource of every
  // evaluation's pool and read from as many pages.
  Jours_.resize(JoursCouverts_);
  const TParametresRegles& p = modele.Parametres;
  DemiJourneeMaximale = static_cast<std::uint32_t>(
      std::max({0, p.DebutDemiPension, Geometrie_.PlacesParJour - p.FinDemiPension}));
}

TEvaluationRessource::~TEvaluationRessource() = default;

const JourEvaluation& TEvaluationRessource::Jour(int semaine, int jour) const {
  static const JourEvaluation Vide{};
  // A picture still to be emptied reads as the empty one it stands for.
  if (AVider_ || semaine < 1 || semaine > 52 || jour < 0 || jour >= Geometrie_.NombreJours)
    return Vide;
  // A week not covered is never written: it reads as empty.
  if (!Hebdo::Contient(Semaines_, semaine)) return Vide;
  return LigneSemaine(semaine)[jour];
}

void TEvaluationRessource::Vider() {
  // Only the weeks covered are ever read (a paired week outside them reads
  // as empty), so only they are emptied.
  AVider_ = false;
  ZEM_ASSERT_MSG(Vue_ == nullptr, "a picture read in place is copied before it is written");
  std::fill(Jours_.begin(), Jours_.end(), JourEvaluation{});
}

void TEvaluationRessource::VerifierVue() const {
#ifdef ZEM_INVARIANTS
  if (Vue_ != nullptr)
    ZEM_ASSERT_MSG(std::equal(VueAttendue_.begin(), VueAttendue_.end(), Vue_),
                   "an image read in place is not changed while the picture reads it");
#endif
}

void TEvaluationRessource::CopierVue() {
  VerifierVue();
  const JourEvaluation* de = Vue_;
  Vue_ = nullptr;
  // The picture lays its days out as the image does.
  if (!MotsHautsEcrits_) {
    // Made on the same grid and settings, the image holds nothing past the
    // first words of its sets, nor does the picture.
    for (std::size_t d = 0; d < JoursCouverts_; ++d) CopierPremiersMots(de[d], Jours_[d]);
  } else {
    std::copy_n(de, JoursCouverts_, Jours_.begin());
  }
}

void TEvaluationRessource::Reinitialiser(std::uint8_t genre, std::uint32_t numero) {
  // Emptied only when first written, reading as empty until then: a
  // picture taken back whole from the kept counts, as most are right after,
  // overwrites every day without their being emptied first.
  AVider_ = true;
  Vue_ = nullptr;
  HorsPremierMot_ = false;
  Genre_ = genre;
  Numero_ = numero;
  Occupation = 0;
  // The picture is new: a day kept from an earlier one may no longer hold.
  InvaliderCache();
}

void TEvaluationRessource::Preparer(std::uint8_t genre, std::uint32_t numero,
                                    const std::vector<std::int32_t>* occupations) {
  Reinitialiser(genre, numero);
  const std::vector<std::int32_t>& o = occupations != nullptr ? *occupations : OccupationsProfesseurs;
  if (genre == GenreProfesseur && numero < o.size()) Occupation = o[numero];
}

void TEvaluationRessource::CopierImage(std::vector<JourEvaluation>& image) const {
  if (Vue_ != nullptr) {
    VerifierVue();
    // The image read in place holds the picture already.
    if (image.data() == Vue_) return;
    image.assign(Vue_, Vue_ + JoursCouverts_);
    return;
  }
  // The picture lays its days out as an image does.
  if (AVider_)
    image.assign(JoursCouverts_, JourEvaluation{});
  else
    image.assign(Jours_.begin(), Jours_.end());
}

void TEvaluationRessource::JourOccupe(const std::uint16_t* comptes, int d, JourEvaluation& j) const {
  const TParametresRegles& p = Modele_->Parametres;
  j = JourEvaluation{};
  const std::int32_t n = Geometrie_.PlacesParJour;
  if (n <= 64) {
    // A day of one word: its places counted without a branch at each, four
    // counts of 16 bits read at once where the memory lays them out from
    // the lowest byte.
    std::uint64_t mot = 0;
    std::int32_t q = 0;
    if constexpr (std::endian::native == std::endian::little) {
      for (; q + 4 <= n; q += 4) {
        std::uint64_t x = 0;
        std::memcpy(&x, comptes + q, sizeof x);
        // Bit 15 of each count set where the count is not 0 (no carry
        // leaves a count), then the four bits brought to bits 45 to 48.
        const std::uint64_t hauts =
            (((x & 0x7FFF7FFF7FFF7FFFull) + 0x7FFF7FFF7FFF7FFFull) | x) & 0x8000800080008000ull;
        mot |= (((hauts >> 15) * 0x0000200040008001ull) >> 45 & 0xFu) << q;
      }
    }
    for (; q < n; ++q) mot |= std::uint64_t{comptes[q] != 0} << q;
    j.Occupees.Mots[0] = mot;
    // As MarquerOccupation leaves the day once every place is marked: a
    // course before the lunch range, after it, in it.
    if (mot != 0) {
      j.Matin = std::countr_zero(mot) < p.DebutDemiPension;
      j.ApresMidi = 63 - std::countl_zero(mot) >= p.FinDemiPension;
      const int debut = std::max(p.DebutDemiPension, 0);
      const std::uint64_t apres = debut >= 64 ? 0 : mot & (~std::uint64_t{0} << debut);
      j.MiJournee = apres != 0 && std::countr_zero(apres) < p.FinDemiPension;
    }
  } else {
    for (std::int32_t q = 0; q < n; ++q)
      if (comptes[q] != 0) Ensemble256::Inclure(j.Occupees, q);
    const int premiere = Ensemble256::PremierDans(j.Occupees, 0);
    if (premiere < n) {
      j.Matin = premiere < p.DebutDemiPension;
      j.ApresMidi = Ensemble256::DernierDans(j.Occupees, n - 1) >= p.FinDemiPension;
      const int midi = Ensemble256::PremierDans(j.Occupees, std::max(p.DebutDemiPension, 0));
      j.MiJournee = midi < n && midi < p.FinDemiPension;
    }
  }
  if (p.DemiPension && d < 7 && p.JoursConcernesParDemiPension[static_cast<std::size_t>(d)] &&
      j.Matin && j.ApresMidi)
    ReserverMidi(j);
}

void TEvaluationRessource::ImageDesOccupations(std::span<const std::uint16_t> comptes,
                                               std::vector<JourEvaluation>& image) const {
  image.clear();
  const auto parSemaine = static_cast<std::size_t>(Geometrie_.PlacesParSemaine);
  std::size_t debut = 0;
  Hebdo::PourChaque(Semaines_, [&](int) {
    ZEM_ASSERT_MSG(debut + parSemaine <= comptes.size(), "the counts cover the weeks covered");
    for (int d = 0; d < Geometrie_.NombreJours; ++d)
      JourOccupe(comptes.data() + debut + static_cast<std::size_t>(d * Geometrie_.PlacesParJour), d,
                 image.emplace_back());
    debut += parSemaine;
  });
}

void TEvaluationRessource::ReprendreImage(const std::vector<JourEvaluation>& image) {
#ifdef ZEM_INVARIANTS
  // What emptying the picture, if it is still to be, then overwriting it
  // leaves: the days given, the others empty or as they were.
  std::vector<JourEvaluation> attendu;
  {
    std::size_t k = 0;
    Hebdo::PourChaque(Semaines_, [&](int w) {
      for (int d = 0; d < Geometrie_.NombreJours; ++d, ++k)
        attendu.push_back(k < image.size() ? image[k] : AVider_ ? JourEvaluation{} : Jour(w, d));
    });
  }
#endif
  if (image.size() == JoursCouverts_ && !image.empty()) {
    // Every day given: the image is read in place until the picture is
    // written.
    AVider_ = false;
    NoterEcriture();
    Vue_ = image.data();
#ifdef ZEM_INVARIANTS
    VueAttendue_ = image;
    ZEM_ASSERT_MSG(std::equal(attendu.begin(), attendu.end(), Vue_),
                   "a picture taken back whole is the image given");
#endif
    return;
  }
  // The days not given stay as the picture has them.
  if (Vue_ != nullptr) CopierVue();
  // The picture lays its days out as the image does: the days given written
  // at once, the others emptied only where the picture is still to be.
  const bool vider = AVider_;
  AVider_ = false;
  NoterEcriture();
  const std::size_t n = std::min(JoursCouverts_, image.size());
  if (!MotsHautsEcrits_) {
    // The picture and the image, made on the same grid and settings, hold
    // nothing past the first words of their sets: only those are copied.
    for (std::size_t d = 0; d < n; ++d) CopierPremiersMots(image[d], Jours_[d]);
    if (vider)
      for (std::size_t d = n; d < JoursCouverts_; ++d)
        CopierPremiersMots(JourEvaluation{}, Jours_[d]);
  } else {
    std::copy_n(image.begin(), n, Jours_.begin());
    if (vider)
      std::fill(Jours_.begin() + static_cast<std::ptrdiff_t>(n), Jours_.end(), JourEvaluation{});
  }
  ZEM_ASSERT_MSG(n == image.size(), "a picture taken back covers the weeks it was made for");
#ifdef ZEM_INVARIANTS
  std::vector<JourEvaluation> repris;
  CopierImage(repris);
  ZEM_ASSERT_MSG(repris == attendu,
                 "a picture taken back is the emptied picture with the days given written over");
#endif
}

const std::uint16_t* TEvaluationRessource::ComptesDuJour(std::span<const std::uint16_t> comptes,
                                                        int semaine, int jour) const {
  if (!Hebdo::Contient(Semaines_, semaine) || jour < 0 || jour >= Geometrie_.NombreJours)
    return nullptr;
  const std::size_t debut =
      std::size_t{RangsSemaines_[static_cast<std::size_t>(semaine)]} *
          static_cast<std::size_t>(Geometrie_.PlacesParSemaine) +
      static_cast<std::size_t>(jour * Geometrie_.PlacesParJour);
  ZEM_ASSERT_MSG(debut + static_cast<std::size_t>(Geometrie_.PlacesParJour) <= comptes.size(),
                 "the counts cover the weeks covered");
  return comptes.data() + debut;
}

void TEvaluationRessource::ReprendreJour(std::span<const std::uint16_t> comptes, int semaine,
                                         int jour) {
  const std::uint16_t* const c = ComptesDuJour(comptes, semaine, jour);
  if (c == nullptr) return;
  AvantEcriture();
  NoterEcriture();
  JourOccupe(c, jour, JourModifiable(semaine, jour));
}

void TEvaluationRessource::EcrireJour(int semaine, int jour, const JourEvaluation& j) {
  if (!Hebdo::Contient(Semaines_, semaine) || jour < 0 || jour >= Geometrie_.NombreJours) return;
  AvantEcriture();
  NoterEcriture();
  JourModifiable(semaine, jour) = j;
}

void TEvaluationRessource::JourDesOccupations(std::span<const std::uint16_t> comptes,
                                              int semaine, int jour, JourEvaluation& j) const {
  const std::uint16_t* const c = ComptesDuJour(comptes, semaine, jour);
  if (c != nullptr) JourOccupe(c, jour, j);
}

void TEvaluationRessource::MarquerVoeu(std::int32_t premiere, std::int32_t derniere,
                                       TSemaines semaines) {
  Marquer(premiere, derniere, semaines,
          [](JourEvaluation& j, int, int, int, const TEnsemble256& plage) {
            Ensemble256::Unir(j.Voeux, plage);
          });
}

void TEvaluationRessource::MarquerIndisponibiliteSouple(std::int32_t premiere,
                                                        std::int32_t derniere,
                                                        TSemaines semaines) {
  Marquer(premiere, derniere, semaines,
          [](JourEvaluation& j, int, int, int, const TEnsemble256& plage) {
            Ensemble256::Unir(j.IndisponiblesSouples, plage);
          });
}

void TEvaluationRessource::MarquerIndisponibilite(std::int32_t premiere, std::int32_t derniere,
                                                  TSemaines semaines) {
  Marquer(premiere, derniere, semaines,
          [](JourEvaluation& j, int, int, int, const TEnsemble256& plage) {
            Ensemble256::Unir(j.Indisponibles, plage);
          });
}

std::uint64_t TEvaluationRessource::HorsPremierMot(const JourEvaluation& j,
                                                  const TEnsemble256* appariees) {
  std::uint64_t ailleurs = 0;
  for (std::size_t k = 1; k < 4; ++k)
    ailleurs |= j.Occupees.Mots[k] | j.Voeux.Mots[k] | j.Indisponibles.Mots[k] |
                j.IndisponiblesSouples.Mots[k] | (appariees != nullptr ? appariees->Mots[k] : 0);
  return ailleurs;
}

void TEvaluationRessource::ReserverMidi(JourEvaluation& j) const {
  const TParametresRegles& p = Modele_->Parametres;
  const TEnsemble256 midi = Plage(p.DebutDemiPension, p.FinDemiPension);
  Ensemble256::Unir(j.Indisponibles, midi);
  Ensemble256::Soustraire(j.Voeux, midi);
}

void TEvaluationRessource::Remplir(std::uint8_t genre, std::uint32_t numero,
                                   std::uint32_t coursExclu) {
  const TModelePlacement& m = *Modele_;
  Reinitialiser(genre, numero);
  std::uint8_t article = 0;
  std::uint32_t proprietaire = 0;
  if (m.ProprietaireDisponibilites(genre, numero, article, proprietaire)) {
    for (std::uint32_t d : m.DisponibilitesArticle(article, proprietaire)) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      if ((dispo.Semaines & Semaines_) == 0) continue;
      switch (dispo.GenreDisponibilite) {
        case Voeu:
          MarquerVoeu(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
          break;
        case IndisponibiliteSouple:
          MarquerIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
          break;
        default:
          MarquerIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
          break;
      }
    }
  }
  for (std::uint32_t lien : m.LiensDeRessource(genre, numero)) {
    const std::uint32_t cours = m.LienCours[lien];
    if (!m.EstCours(cours) || m.Parente[cours] == CoursParent ||
        m.Etat[cours] < Impose || m.Etat[cours] > Pose)
      continue;
    if (coursExclu != 0 && (cours == coursExclu || m.CoursPere[cours] == coursExclu)) continue;
    const std::int32_t place = m.PlaceCours(cours);
    if (place < 0 || place > Geometrie_.DernierePlaceDeLaSemaine) continue;
    MarquerOccupation(place, place + m.Duree[cours] - 1, m.LienSemaines[lien] & m.DomaineCours[cours]);
  }
}

inline TEvaluationRessource::TCleJour TEvaluationRessource::ReglagesJour(int jour) const {
  // The settings CalculerJour reads, as it reads them.
  const TParametresRegles& p = Modele_->Parametres;
  TCleJour cle;
  cle.Jour = jour;
  cle.Midi = p.RegrouperMiJournee ? 1 : 0;
  if (cle.Midi) {
    const auto d = static_cast<std::size_t>(std::clamp(jour, 0, 6));
    cle.DebutMidi = Parametres_->BornesDemiPensionJour[d];
    cle.FinMidi = Parametres_->BornesDemiPensionJour[7 + d];
    if (p.DemiPension)
      cle.Service = p.ServicesDemiPension[0].FinService - p.ServicesDemiPension[0].DebutService;
  }
  cle.DemiJourneeMaximale = DemiJourneeMaximale;
  cle.PlacesParJour = Geometrie_.PlacesParJour;
  cle.PlacesParHeure = Geometrie_.PlacesParHeure;
  cle.HeuresPleines = p.HeuresPleines ? 1 : 0;
  cle.DebutDemiPension = p.DebutDemiPension;
  cle.FinDemiPension = p.FinDemiPension;
  return cle;
}

BilanJour TEvaluationRessource::EvaluerJour(const TEnsemble256& O, const TEnsemble256& P,
                                            int jour, const TEnsemble256& V,
                                            const TEnsemble256& U) const {
  return EvaluerJour(O, P, V, U, ReglagesJour(jour));
}

template <class Cle>
std::uint32_t TEvaluationRessource::TNumerotation<Cle>::Numero(const Cle& cle,
                                                               std::uint64_t hache) {
  std::uint32_t& acces = Acces[static_cast<std::size_t>((hache ^ (hache >> 32)) & 255u)];
  if (acces != 0 && Cles[acces - 1] == cle) return Premier + acces - 1;
  for (std::size_t i = 0; i < Cles.size(); ++i)
    if (Cles[i] == cle) {
      acces = static_cast<std::uint32_t>(i + 1);
      return Premier + static_cast<std::uint32_t>(i);
    }
  // A run meets a few keys (one for each day, or each kind of resource);
  // keys changed again and again start the list anew rather than grow it.
  constexpr std::size_t plafond = 256;
  // Sized once: an evaluation meeting new keys allocates nothing.
  if (Cles.capacity() < plafond) Cles.reserve(plafond);
  if (Cles.size() >= plafond) {
    Premier += static_cast<std::uint32_t>(Cles.size());
    Cles.clear();
    Acces.fill(0);
  }
  Cles.push_back(cle);
  acces = static_cast<std::uint32_t>(Cles.size());
  return Premier + acces - 1;
}

namespace {

std::uint64_t Melanger(std::initializer_list<std::int64_t> valeurs) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const std::int64_t v : valeurs) h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ull;
  return h ^ (h >> 29);
}

}  // namespace

std::uint32_t TEvaluationRessource::NumeroReglages(const TCleJour& r) const {
  return JoursMemorises_->Reglages.Numero(
      r, Melanger({r.Jour, r.DebutMidi, r.FinMidi, r.Service, r.Midi, r.DemiJourneeMaximale,
                   r.PlacesParJour, r.PlacesParHeure, r.HeuresPleines, r.DebutDemiPension,
                   r.FinDemiPension}));
}

std::uint32_t TEvaluationRessource::NumeroPoids(const TClePoids& c) const {
  const auto& w = c.Poids;
  return JoursMemorises_->Poids.Numero(
      c, Melanger({w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10],
                   c.Professeur, c.Classe, c.Duree, c.Minimum, c.Maximum}));
}

std::uint64_t TEvaluationRessource::HacheJour(std::uint32_t reglages, std::uint64_t appariees,
                                              std::uint64_t voeux, std::uint64_t indisponibles) {
  std::uint64_t h = static_cast<std::uint64_t>(reglages) * 0x9E3779B97F4A7C15ull;
  for (const std::uint64_t mot : {appariees, voeux, indisponibles})
    h = (h ^ mot) * 0x100000001B3ull;
  return h;
}

BilanJour TEvaluationRessource::EvaluerJour(const TEnsemble256& O, const TEnsemble256& P,
                                            const TEnsemble256& V, const TEnsemble256& U,
                                            const TCleJour& reglages) const {
  std::uint64_t ailleurs = 0;
  for (const TEnsemble256* e : {&O, &P, &V, &U})
    ailleurs |= e->Mots[1] | e->Mots[2] | e->Mots[3];
  if (ailleurs != 0) return CalculerJour(O, P, reglages.Jour, V, U);
  const std::uint32_t numero = NumeroReglages(reglages);
  return EvaluerJourMemorise(O, P, V, U, reglages, numero,
                             HacheJour(numero, P.Mots[0], V.Mots[0], U.Mots[0]));
}

BilanJour TEvaluationRessource::EvaluerJourMemorise(const TEnsemble256& O, const TEnsemble256& P,
                                                    const TEnsemble256& V, const TEnsemble256& U,
                                                    const TCleJour& reglages,
                                                    std::uint32_t numero,
                                                    std::uint64_t hache) const {
  std::vector<TJourMemorise>& memoire = JoursMemorises_->Jours;
  if (memoire.empty()) memoire.resize(TailleJoursMemorises);
  const std::uint64_t o = O.Mots[0];
  TJourMemorise& j = memoire[CaseJour(hache, o)];
  BilanJour b;
  // Counters 0, 4, 7 and 8 are never counted by a day (the half-hour gap is
  // the start's): the entry keeps the others.
  constexpr std::array<std::size_t, 7> gardes{1, 2, 3, 5, 6, 9, 10};
  if (j.Reglages == numero && j.Occupees == o && j.Appariees == P.Mots[0] &&
      j.Voeux == V.Mots[0] && j.Indisponibles == U.Mots[0]) {
    for (std::size_t k = 0; k < gardes.size(); ++k) b.C[gardes[k]] = j.C[k];
    return b;
  }
  b = CalculerJour(O, P, reglages.Jour, V, U);
  ZEM_ASSERT_MSG(b.C[0] == 0 && b.C[4] == 0 && b.C[7] == 0 && b.C[8] == 0,
                 "a day counts none of the counters its memory leaves out");
  j.Occupees = o;
  j.Appariees = P.Mots[0];
  j.Voeux = V.Mots[0];
  j.Indisponibles = U.Mots[0];
  j.Reglages = numero;
  for (std::size_t k = 0; k < gardes.size(); ++k) j.C[k] = b.C[gardes[k]];
  return b;
}

BilanJour TEvaluationRessource::CalculerJour(const TEnsemble256& O, const TEnsemble256& P,
                                             int jour, const TEnsemble256& V,
                                             const TEnsemble256& U) const {
  const TParametresRegles& p = Modele_->Parametres;
  const int n = Geometrie_.PlacesParJour;
  const int pph = Geometrie_.PlacesParHeure;
  auto demi = [pph](int x) { return pph > 0 ? 2 * x / pph : 0; };
  BilanJour b;
  auto& C = b.C;
  auto morceau = [&C](int v) {
    C[1] += v * v;
    if (v % 2 != 0) C[9] += 1;
  };
  // The lunch window within which free time is counted on its own.
  const bool midi = p.RegrouperMiJournee;
  int l0 = 0;
  int l1 = 0;
  int s = 0;
  if (midi) {
    const auto d = static_cast<std::size_t>(std::clamp(jour, 0, 6));
    l0 = Parametres_->BornesDemiPensionJour[d];
    l1 = Parametres_->BornesDemiPensionJour[7 + d];
    if (p.DemiPension) s = p.ServicesDemiPension[0].FinService - p.ServicesDemiPension[0].DebutService;
  }
  const int ld = l1 - l0;
  const TEnsemble256 OU = Union(O, U);
  const TEnsemble256 UO = Difference(U, O);

  C[6] = Ensemble256::Cardinal(Intersection(O, V));
  C[10] = demi(Ensemble256::Cardinal(Difference(P, OU)));

  // The stretches are found word by word, not place by place.
  using Ensemble256::DernierDans;
  using Ensemble256::DernierHors;
  using Ensemble256::PremierDans;
  using Ensemble256::PremierHors;
  // Free time at the start of the day.
  int q = 0;
  while (q < n && !Dans(O, q)) {
    q = std::min(n, PremierHors(UO, q));
    const int debut = q;
    q = std::min(n, PremierDans(OU, q));
    int longueur = q - debut;
    if (midi && debut <= l0 && l0 < q) {
      if (q > l1) {
        if (ld > s) morceau(demi(ld - s));
        longueur = q - l1;
      } else {
        longueur = q - l0 > s ? q - l0 - s : 0;
      }
      if (l0 > debut) morceau(demi(l0 - debut));
    }
    if (longueur > 0) morceau(demi(longueur));
  }
  if (q >= n) {
    C[1] += 100;
    C[5] = 5;
    return b;
  }
  // The first block of courses.
  q = std::min(n, PremierHors(O, q));
  if (q >= n) return b;
  const int e0 = q;
  // Free time at the end of the day.
  q = n - 1;
  while (q >= 0 && !Dans(O, q)) {
    q = DernierHors(UO, q);
    const int fin = q;
    q = DernierDans(OU, q);
    int longueur = fin - q;
    if (midi && q + 1 < l1 && l1 <= fin + 1) {
      if (q < l0) {
        if (ld > s) morceau(demi(ld - s));
        longueur = l0 - 1 - q;
      } else {
        longueur = l1 - 1 - q;
        longueur = longueur > s ? longueur - s : 0;
      }
      const int v = demi(fin - l1 + 1);
      if (v > 0) morceau(v);
    }
    if (longueur > 0) morceau(demi(longueur));
  }
  if (q < e0) return b;
  // Holes, from the last course down to the end of the first block.
  const auto maximum = static_cast<std::int64_t>(DemiJourneeMaximale);
  while (q >= e0) {
    q = DernierHors(O, q);
    const int haut = q;
    const bool libre = !Dans(U, haut);
    int longueur = 0;
    if (libre) {
      q = DernierDans(OU, q - 1);
      longueur = haut - q;
    }
    if (longueur > 0) {
      const int l = static_cast<int>(std::min<std::int64_t>(longueur, maximum));
      const int v = std::max(demi(l), 1);
      if (v % 2 != 0) C[9] += 1;
      C[2] += v;
      C[3] += v;
    }
    if (q < e0) break;
    const int avant = DernierHors(UO, q);
    const int k = q - avant;
    q = avant;
    if (libre && k > 0) C[1] += demi(k);
  }
  return b;
}

void TEvaluationRessource::PreparerJourEvalue(std::uint32_t cours, int semaine,
                                              int semaineAppariee, int jour, TJourEvalue& d) {
  const JourEvaluation& j = Jour(semaine, jour);
  d.Jour = &j;
  d.Indisponibles = Union(j.Indisponibles, j.IndisponiblesSouples);
  d.Appariees = semaineAppariee != semaine && Hebdo::Contient(Semaines_, semaineAppariee)
                    ? Jour(semaineAppariee, jour).Occupees
                    : TEnsemble256{};
  d.PremierMot = !HorsPremierMot_ || HorsPremierMot(j, &d.Appariees) == 0;
  ZEM_ASSERT_MSG(HorsPremierMot_ || HorsPremierMot(j, &d.Appariees) == 0,
                 "a picture written within the first words of its sets holds nothing beyond");
  TReglagesNumerotes* r = ReglagesDuJour(jour);
  d.Reglages = r != nullptr ? r->Reglages : ReglagesJour(jour);
  if (d.PremierMot) {
    if (r == nullptr) {
      d.NumeroReglages = NumeroReglages(d.Reglages);
    } else {
      if (r->Numero == 0) r->Numero = NumeroReglages(r->Reglages);
      d.NumeroReglages = r->Numero;
    }
    d.Hache = HacheJour(d.NumeroReglages, d.Appariees.Mots[0], j.Voeux.Mots[0],
                        d.Indisponibles.Mots[0]);
  }
  d.CleSansCours = TCle{Genre_, Numero_, cours, jour, semaine};
  d.SansCoursPret = false;
  PreparerValeursJour(d);
}

TEvaluationRessource::TReglagesNumerotes* TEvaluationRessource::ReglagesDuJour(int jour) {
  // A day's settings seldom change: they are kept by day, with their number
  // once asked, and built again only when what they read moved.
  if (jour < 0 || jour >= JoursMaximum) return nullptr;
  if (ReglagesAValider_) ValiderReglages();
  TReglagesNumerotes* r = &ReglagesNumerotes_[static_cast<std::size_t>(jour)];
  const auto bit = static_cast<std::uint8_t>(1u << jour);
  if ((JoursRegles_ & bit) == 0) {
    const TCleJour reglages = ReglagesJour(jour);
    if (!(r->Reglages == reglages)) {
      r->Reglages = reglages;
      r->Numero = 0;
    }
    JoursRegles_ |= bit;
  }
  ZEM_ASSERT_MSG(r->Reglages == ReglagesJour(jour), "the settings kept for a day are those it has");
  return r;
}

void TEvaluationRessource::ValiderReglages() {
  ReglagesAValider_ = false;
  const TParametresRegles& p = Modele_->Parametres;
  TEntreesReglages e;
  e.Bornes = Parametres_->BornesDemiPensionJour;
  e.Midi = p.RegrouperMiJournee ? 1 : 0;
  e.DemiPension = p.DemiPension ? 1 : 0;
  e.DebutService = p.ServicesDemiPension[0].DebutService;
  e.FinService = p.ServicesDemiPension[0].FinService;
  e.HeuresPleines = p.HeuresPleines ? 1 : 0;
  e.DebutDemiPension = p.DebutDemiPension;
  e.FinDemiPension = p.FinDemiPension;
  e.DemiJourneeMaximale = DemiJourneeMaximale;
  if (e == EntreesReglages_) return;
  EntreesReglages_ = e;
  JoursRegles_ = 0;
}

void TEvaluationRessource::PreparerMotif(const TMasqueCours* masque, int semaine,
                                         TJourEvalue& d) const {
  d.Decalages = masque != nullptr ? masque->NombreDecalages() : 0;
  d.MotifCourt = masque != nullptr && d.Decalages <= 64;
  d.Motif = d.MotifCourt ? masque->MotifSemaine(semaine) : 0;
}

void TEvaluationRessource::PreparerSansCours(TJourEvalue& d) {
  if (d.SansCoursPret) return;
  if (!(d.CleSansCours == Cle_)) {
    const JourEvaluation& j = *d.Jour;
    BilanSansCours_ =
        d.PremierMot ? EvaluerJourMemorise(j.Occupees, d.Appariees, j.Voeux, d.Indisponibles,
                                           d.Reglages, d.NumeroReglages, d.Hache)
                     : EvaluerJour(j.Occupees, d.Appariees, j.Voeux, d.Indisponibles, d.Reglages);
    Cle_ = d.CleSansCours;
    ++CalculsSansCours_;
  }
  d.SansCours = BilanSansCours_;
  d.SansCoursPret = true;
}

void TEvaluationRessource::PreparerPoids(std::uint32_t cours, TPonderation& d) {
  const TModelePlacement& m = *Modele_;
  const TParametresRegles& p = m.Parametres;
  std::array<std::int32_t, 11>& w = d.Poids;
  w = p.Criteres;
  switch (Genre_) {
    case GenreProfesseur: {
      const std::int32_t h = 30 * Geometrie_.NombreHeures;
      const std::int32_t x = Geometrie_.NombreJours - (h != 0 ? Occupation / h : 0);
      w[5] = x > 0 ? M::MultiplierBorne(w[5], x) : 0;
      break;
    }
    case GenreClasse:
    case GenrePartieDeClasse:
      w[5] = 3;
      break;
    case GenreSalle:
      w[5] = 0;
      w[6] = 0;
      break;
    default:
      break;
  }
  // The terms the resource's kind counts, weight 0 left out (it adds 0 and
  // keeps the sum exact either way), and whether every weight is small
  // enough for the plain sum.
  constexpr std::int64_t petit = std::int64_t{1} << 27;
  const bool professeur = Genre_ == GenreProfesseur;
  const bool classe = Genre_ == GenreClasse || Genre_ == GenrePartieDeClasse;
  d.PoidsPetits = true;
  d.NombreTermes = 0;
  for (const int k : {4, 5, 6, 2, 3, 9, 10}) {
    if ((k == 2 && !professeur) || ((k == 3 || k == 9) && !classe)) continue;
    const std::int32_t a = w[static_cast<std::size_t>(k)];
    if (a <= -petit || a >= petit) d.PoidsPetits = false;
    if (a != 0) d.Termes[static_cast<std::size_t>(d.NombreTermes++)] = k;
  }
  if (w[1] <= -petit || w[1] >= petit) d.PoidsPetits = false;
  TClePoids cle;
  cle.Poids = w;
  cle.Professeur = professeur;
  cle.Classe = classe;
  cle.Duree = m.EstCours(cours) ? m.Duree[cours] : 1;
  cle.Minimum = Parametres_->MinimumParRessource;
  cle.Maximum = Parametres_->MaximumParRessource;
  if (PoidsNumerotes_.Numero == 0 || !(PoidsNumerotes_.Poids == cle)) {
    PoidsNumerotes_.Poids = cle;
    PoidsNumerotes_.Numero = NumeroPoids(cle);
  }
  d.NumeroPoids = PoidsNumerotes_.Numero;
}

inline void TEvaluationRessource::PreparerPoidsEvalues(std::uint32_t cours) {
  const TModelePlacement& m = *Modele_;
  const std::int32_t occupation = Genre_ == GenreProfesseur ? Occupation : 0;
  const std::int32_t duree = m.EstCours(cours) ? m.Duree[cours] : 1;
  // The inputs kept compared where they stand, most often differing first,
  // without building the entries: the links of a resource weighed one after
  // another mostly read the same (the grid's are the picture's own).
  if (PoidsPrets_ && EntreesPoids_.Occupation == occupation && EntreesPoids_.Duree == duree &&
      EntreesPoids_.Genre == Genre_ &&
      EntreesPoids_.Minimum == Parametres_->MinimumParRessource &&
      EntreesPoids_.Maximum == Parametres_->MaximumParRessource &&
      TEntreesPoids::MemesMots(EntreesPoids_.Criteres, m.Parametres.Criteres)) {
    ZEM_ASSERT(EntreesPoids_.NombreHeures == Geometrie_.NombreHeures &&
               EntreesPoids_.NombreJours == Geometrie_.NombreJours);
    return;
  }
  PreparerPoidsNouveaux(cours, occupation, duree);
}

void TEvaluationRessource::PreparerPoidsNouveaux(std::uint32_t cours, std::int32_t occupation,
                                                 std::int32_t duree) {
  const TModelePlacement& m = *Modele_;
  TEntreesPoids e;
  e.Criteres = m.Parametres.Criteres;
  e.Genre = Genre_;
  e.Occupation = occupation;
  e.NombreHeures = Geometrie_.NombreHeures;
  e.NombreJours = Geometrie_.NombreJours;
  e.Duree = duree;
  e.Minimum = Parametres_->MinimumParRessource;
  e.Maximum = Parametres_->MaximumParRessource;
  TJourEvalue& d = JourEvalue_;
  TPoidsPrepares& k = JoursMemorises_->PoidsPrepares[static_cast<std::size_t>(
      Melanger({e.Genre, e.Occupation, e.Duree}) & (TaillePoidsPrepares - 1))];
  if (k.Pret && k.Entrees == e) {
    d.Ponderation = k.Ponderation;
  } else {
    PreparerPoids(cours, d.Ponderation);
    k.Entrees = e;
    k.Pret = true;
    k.Ponderation = d.Ponderation;
  }
  EntreesPoids_ = e;
  PoidsPrets_ = true;
}

void TEvaluationRessource::PreparerValeursJour(TJourEvalue& d) {
  d.Valeurs = nullptr;
  if (!d.PremierMot || !d.MotifCourt || d.Ponderation.NumeroPoids == 0 ||
      Geometrie_.PlacesParJour > PlacesJourValeurs)
    return;
  std::vector<TJourValeurs>& table = JoursMemorises_->Valeurs;
  if (table.empty()) table.resize(TailleJoursValeurs);
  const JourEvaluation& j = *d.Jour;
  const std::uint64_t o = j.Occupees.Mots[0];
  const std::uint64_t dures = j.Indisponibles.Mots[0];
  TJourValeurs& v = table[CaseValeurs(d.Hache, d.Ponderation.NumeroPoids, o, dures, d.Motif)];
  if (!MemeJourValeurs(v, d.NumeroReglages, d.Ponderation.NumeroPoids, o, d.Appariees.Mots[0],
                       j.Voeux.Mots[0], d.Indisponibles.Mots[0], dures, d.Motif)) {
    v.Occupees = o;
    v.Appariees = d.Appariees.Mots[0];
    v.Voeux = j.Voeux.Mots[0];
    v.Indisponibles = d.Indisponibles.Mots[0];
    v.IndisponiblesDures = dures;
    v.Motif = d.Motif;
    v.Reglages = d.NumeroReglages;
    v.Poids = d.Ponderation.NumeroPoids;
    v.Calculees = 0;
  }
  d.Valeurs = &v;
}

std::int32_t TEvaluationRessource::EvaluerDansJour(const TJourEvalue& d, std::uint32_t cours,
                                                   int semaine, const TMasqueCours* masque,
                                                   int q) const {
  const TModelePlacement& m = *Modele_;
  const TParametresRegles& p = m.Parametres;
  const int n = Geometrie_.PlacesParJour;
  ZEM_ASSERT_MSG(d.SansCoursPret, "a start is weighed against its day without the course");
  const JourEvaluation& j = *d.Jour;
  TEnsemble256 O = j.Occupees;
  const BilanJour& b = d.SansCours;
  // The course's places in the first word, when its offsets from the start
  // all fall there; else as the mask gives them.
  const bool court = d.MotifCourt && q >= 0 && q + d.Decalages <= 64;
  if (court) {
    if (q < 64) O.Mots[0] |= d.Motif << q;
  } else if (masque != nullptr) {
    TEnsemble256 cours_;
    masque->PlacesOccupees(semaine, q, cours_);
    Ensemble256::Unir(O, cours_);
  }
  BilanJour r = court && d.PremierMot
                    ? EvaluerJourMemorise(O, d.Appariees, j.Voeux, d.Indisponibles, d.Reglages,
                                          d.NumeroReglages, d.Hache)
                    : EvaluerJour(O, d.Appariees, j.Voeux, d.Indisponibles, d.Reglages);
  // A half-hour gap: an odd half-hour left before or after the course.
  if (Geometrie_.PlacesParHeure > 1) {
    const int duree = m.EstCours(cours) ? m.Duree[cours] : 1;
    const int o = p.HeuresPleines && q >= p.DebutDemiPension ? p.FinDemiPension : 0;
    if (duree % 2 == 0) {
      r.C[4] = (o + q) % 2 != 0 ? 1 : 0;
    } else {
      const bool avant = q > 0 && !Dans(O, q - 1) && !Dans(j.Indisponibles, q - 1);
      const bool apres = q + duree < n && !Dans(O, q + duree) && !Dans(j.Indisponibles, q + duree);
      r.C[4] = (avant && !apres && (o + q) % 2 != 0) ||
                       (apres && !avant && (o + q + duree) % 2 != 0)
                   ? 1
                   : 0;
    }
  }
  const TPonderation& ponderation = d.Ponderation;
  const std::array<std::int32_t, 11>& w = ponderation.Poids;
  const bool professeur = Genre_ == GenreProfesseur;
  const bool classe = Genre_ == GenreClasse || Genre_ == GenrePartieDeClasse;
  if (ponderation.PoidsPetits) {
    // Weights and counters are small on every school: away from the bounds
    // the saturating sums below are plain sums, done at once in 64 bits.
    constexpr std::int64_t petit = std::int64_t{1} << 27;
    bool exacte = true;
    // A difference of counters takes 33 bits and a small weight 28: their
    // product never leaves 64 bits, and a large difference with a weight
    // that is not 0 makes a large product. The terms of the kind with a
    // weight that is not 0 were listed with the day.
    auto ajouter = [&](int k) {
      const std::int64_t a = w[static_cast<std::size_t>(k)];
      const std::int64_t e =
          std::int64_t{r.C[static_cast<std::size_t>(k)]} - b.C[static_cast<std::size_t>(k)];
      const std::int64_t t = a * e;
      if (t <= -petit || t >= petit) exacte = false;
      return t;
    };
    std::int64_t somme = ajouter(1) / 100;
    for (int i = 0; i < ponderation.NombreTermes; ++i)
      somme += ajouter(ponderation.Termes[static_cast<std::size_t>(i)]);
    if (exacte) {
      const auto valeur = static_cast<std::int32_t>(somme);
      return std::min(std::max(valeur, Parametres_->MinimumParRessource),
                      Parametres_->MaximumParRessource);
    }
  }
  auto ecart = [&](int k) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{r.C[static_cast<std::size_t>(k)]} -
                                     b.C[static_cast<std::size_t>(k)],
                                 M::MoinsInfini, M::PlusInfini));
  };
  auto terme = [&](int k) { return M::MultiplierBorne(w[static_cast<std::size_t>(k)], ecart(k)); };
  std::int32_t valeur = terme(1);
  if (valeur != M::PlusInfini && valeur != M::MoinsInfini) valeur /= 100;
  M::AjouterBorne(valeur, terme(4));
  M::AjouterBorne(valeur, terme(5));
  M::AjouterBorne(valeur, terme(6));
  if (professeur) M::AjouterBorne(valeur, terme(2));
  if (classe) {
    M::AjouterBorne(valeur, terme(3));
    M::AjouterBorne(valeur, terme(9));
  }
  M::AjouterBorne(valeur, terme(10));
  valeur = std::max(valeur, Parametres_->MinimumParRessource);
  return std::min(valeur, Parametres_->MaximumParRessource);
}

std::int32_t TEvaluationRessource::EvaluerPlace(std::uint32_t cours, int semaine,
                                                int semaineAppariee, const TMasqueCours* masque,
                                                std::int32_t place) {
  const int n = Geometrie_.PlacesParJour;
  TJourEvalue d;
  ValiderReglages();
  PreparerPoids(cours, d.Ponderation);
  PreparerMotif(masque, semaine, d);
  PreparerJourEvalue(cours, semaine, semaineAppariee, place / n, d);
  PreparerSansCours(d);
  return EvaluerDansJour(d, cours, semaine, masque, place % n);
}

int TEvaluationRessource::SemaineAppariee(int semaine, TSemaines semaines) const {
  const TModelePlacement& m = *Modele_;
  int c = static_cast<int>(Parametres_->SemaineAppariee(semaine));
  if (c == semaine && Genre_ == GenreClasse) {
    const TSemaines periode = m.PeriodeDeSemaine(m.CalendrierDeClasse(Numero_), semaine);
    if (periode != 0) {
      const bool q1 = Hebdo::Contient(m.SemainesFrequences[1], semaine);
      const TSemaines autre = m.SemainesFrequences[q1 ? 2 : 1] & periode & semaines;
      c = autre != 0 ? Hebdo::Premiere(autre) : semaine;
    }
  }
  return Hebdo::Contient(semaines, c) ? c : semaine;
}

inline TEvaluationRessource::TJourValeurs* TEvaluationRessource::ValeursJourCompletes(
    const JourEvaluation& j, const JourEvaluation* apparie, int jour, std::uint64_t possibles) {
  // What PreparerJourEvalue then PreparerValeursJour find, read from the
  // first words of the sets alone: the day's sets must lie there, and its
  // settings be numbered already.
  const TEnsemble256* paire = apparie != nullptr ? &apparie->Occupees : nullptr;
  ZEM_ASSERT_MSG(HorsPremierMot_ || HorsPremierMot(j, paire) == 0,
                 "a picture written within the first words of its sets holds nothing beyond");
  // Its settings are checked before the day's kept entry is read.
  if (ReglagesAValider_) ValiderReglages();
  if ((HorsPremierMot_ && HorsPremierMot(j, paire) != 0) || jour < 0 || jour >= JoursMaximum ||
      (JoursRegles_ & (1u << jour)) == 0)
    return nullptr;
  const std::uint32_t reglages = ReglagesNumerotes_[static_cast<std::size_t>(jour)].Numero;
  if (reglages == 0) return nullptr;
  const TJourEvalue& d = JourEvalue_;
  const std::uint64_t o = j.Occupees.Mots[0];
  const std::uint64_t appariees = apparie != nullptr ? apparie->Occupees.Mots[0] : 0;
  const std::uint64_t dures = j.Indisponibles.Mots[0];
  const std::uint64_t indisponibles = dures | j.IndisponiblesSouples.Mots[0];
  const std::uint64_t hache = HacheJour(reglages, appariees, j.Voeux.Mots[0], indisponibles);
  TJourValeurs& v =
      JoursMemorises_->Valeurs[CaseValeurs(hache, d.Ponderation.NumeroPoids, o, dures, d.Motif)];
  if ((possibles & ~std::uint64_t{v.Calculees}) != 0 ||
      !MemeJourValeurs(v, reglages, d.Ponderation.NumeroPoids, o, appariees, j.Voeux.Mots[0],
                       indisponibles, dures, d.Motif))
    return nullptr;
  return &v;
}

void TEvaluationRessource::Ajouter(TValeursPlaces& valeurs, std::uint32_t cours,
                                   TSemaines semaines, const TMasqueCours* masque, bool unePlace,
                                   std::int32_t placeEvaluee, TSemaines semainesPlace) {
  const TSemaines w = semaines & Semaines_;
  VerifierVue();
  if (!unePlace) {
    PreparerPoidsEvalues(cours);
    ReglagesAValider_ = true;
  }
  const int n = Geometrie_.PlacesParJour;
  // The possible starts the resources weighed before on the same table found,
  // while none of its impossible places can have come back.
  TPossibles& connues = JoursMemorises_->Possibles;
  if (!unePlace && n <= 64 &&
      !(connues.Valeurs == &valeurs && connues.Remise == valeurs.Remise() &&
        connues.Forme == valeurs.Forme() && connues.PlacesParJour == n &&
        connues.NombreJours == Geometrie_.NombreJours)) {
    connues.Valeurs = &valeurs;
    connues.Remise = valeurs.Remise();
    connues.Forme = valeurs.Forme();
    connues.PlacesParJour = n;
    connues.NombreJours = Geometrie_.NombreJours;
    connues.Connues = 0;
    connues.Interdictions = valeurs.Interdictions();
  }
  // No place made impossible since the starts known were found: they are
  // the possible ones still, read without a test at each. Else the weeks
  // not walked now are forgotten, and those walked found again, so that
  // every week known holds its possible starts once this walk is done.
  const bool exactes = connues.Interdictions == valeurs.Interdictions();
  if (!unePlace && n <= 64 && !exactes) {
    connues.Connues &= w;
    connues.Interdictions = valeurs.Interdictions();
  }
  // A single week faces none but itself.
  const bool uneSemaine = (semaines & (semaines - 1)) == 0;
  Hebdo::PourChaque(w, [&](int i) {
    const int apparie = uneSemaine ? i : SemaineAppariee(i, semaines);
    if (unePlace) {
      if (Hebdo::Contient(semainesPlace, i) && valeurs.EstSemainePossible(i, placeEvaluee))
        valeurs.AjouterValeur(i, placeEvaluee, true, 0,
                              EvaluerPlace(cours, i, apparie, masque, placeEvaluee));
      return;
    }
    // What a day gives every start of it is worked out once, for a day with
    // a start still possible; the course's places in the week once for its
    // days.
    PreparerMotif(masque, i, JourEvalue_);
    const int rang = valeurs.Index().Rang(i);
    // The week's days and the paired week's, when a day's entry of values
    // may be read without preparing it (the conditions PreparerValeursJour
    // gives a day an entry on, besides the day's own).
    const JourEvaluation* ligne = nullptr;
    const JourEvaluation* ligneAppariee = nullptr;
    const auto ligneDe = [&](int s) { return LigneSemaine(s); };
    const bool appariee = apparie != i && Hebdo::Contient(Semaines_, apparie);
    if (JourEvalue_.MotifCourt && JourEvalue_.Ponderation.NumeroPoids != 0 &&
        n <= PlacesJourValeurs && !AVider_ && !JoursMemorises_->Valeurs.empty() && i >= 1 &&
        i <= 52 && (!appariee || (apparie >= 1 && apparie <= 52))) {
      ligne = ligneDe(i);
      if (appariee) ligneAppariee = ligneDe(apparie);
    }
    // The day without the course is worked out at the first start that is
    // not kept: a day whose starts all are needs none.
    const auto evaluer = [&](int q) {
      PreparerSansCours(JourEvalue_);
      return EvaluerDansJour(JourEvalue_, cours, i, masque, q);
    };
    // The possible starts of one day (bit q for its place q, days of 64
    // places at most): those its entry lacks worked out and kept first, then
    // every value read from the entry, a word of starts at a time rather
    // than a test at each. Inline: the walk of a week's days calls it from
    // two places, and every day with a possible start comes through it.
    const auto ajouterJour = [&](int jour,
                                 std::uint64_t possibles) __attribute__((always_inline)) {
      // A day whose entry keeps every start asked for is read from it
      // without being prepared.
      TJourValeurs* const completes =
          ligne == nullptr ? nullptr
                           : ValeursJourCompletes(
                                 ligne[jour], ligneAppariee != nullptr ? ligneAppariee + jour : nullptr,
                                 jour, possibles);
      TJourValeurs* gardees = completes;
#ifdef ZEM_INVARIANTS
      // The day prepared finds the same entry, each value it keeps the one
      // the day gives.
      if (gardees != nullptr) {
        PreparerJourEvalue(cours, i, apparie, jour, JourEvalue_);
        ZEM_ASSERT_MSG(JourEvalue_.Valeurs == gardees,
                       "a day read from its entry is the one its preparation finds");
        for (std::uint64_t p = possibles; p != 0; p &= p - 1) {
          const int q = std::countr_zero(p);
          ZEM_ASSERT_MSG(gardees->Valeurs[static_cast<std::size_t>(q)] == evaluer(q),
                         "a start's value read from its day's entry is the one the day gives");
        }
      }
#endif
      if (gardees == nullptr) {
        PreparerJourEvalue(cours, i, apparie, jour, JourEvalue_);
        gardees = JourEvalue_.Valeurs;
        if (gardees == nullptr) {
          for (std::uint64_t p = possibles; p != 0; p &= p - 1) {
            const int q = std::countr_zero(p);
            valeurs.AjouterValeurAuRang(i, rang, jour * n + q, true, 0, evaluer(q));
          }
          return;
        }
        const std::uint64_t manquantes = possibles & ~std::uint64_t{gardees->Calculees};
#ifdef ZEM_INVARIANTS
        for (std::uint64_t p = possibles & ~manquantes; p != 0; p &= p - 1) {
          const int q = std::countr_zero(p);
          ZEM_ASSERT_MSG(gardees->Valeurs[static_cast<std::size_t>(q)] == evaluer(q),
                         "a start's value kept for its day is the one the day gives");
        }
#endif
        for (std::uint64_t p = manquantes; p != 0; p &= p - 1) {
          const int q = std::countr_zero(p);
          gardees->Valeurs[static_cast<std::size_t>(q)] = evaluer(q);
        }
        gardees->Calculees |= static_cast<std::uint32_t>(manquantes);
      }
      valeurs.AjouterValeursAuRangMot(i, rang, jour * n, possibles, true, 0,
                                      gardees->Valeurs.data());
    };
    // The places day by day, in order. Most are impossible already: a day
    // of 64 places at most finds its possible ones in one word, without a
    // branch at each place.
    // A week the resources before found keeps at most their starts: only
    // they are read again.
    const bool connue = Hebdo::Contient(connues.Connues, i);
    std::uint64_t* const mots = connues.Mots.data() + static_cast<std::size_t>(i) * JoursMaximum;
    std::uint8_t& jours = connues.Jours[static_cast<std::size_t>(i)];
    if (n <= 64 && connue && exactes) {
      // The week as found: only its days with a possible start are visited.
      for (unsigned reste = jours; reste != 0; reste &= reste - 1) {
        const int jour = std::countr_zero(reste);
        ZEM_ASSERT_MSG(mots[jour] == valeurs.PlacesPossibles(i, jour * n, n),
                       "the starts known stay possible while no place is made impossible");
        ajouterJour(jour, mots[jour]);
      }
      return;
    }
    if (n <= 64) jours = 0;
    for (int jour = 0; jour < Geometrie_.NombreJours; ++jour) {
      if (n <= 64) {
        std::uint64_t& mot = mots[jour];
        std::uint64_t possibles = 0;
        if (connue) {
          possibles = mot;
          for (std::uint64_t p = mot; p != 0; p &= p - 1) {
            const int q = std::countr_zero(p);
            if (!valeurs.EstSemainePossible(i, jour * n + q)) possibles &= ~(std::uint64_t{1} << q);
          }
          ZEM_ASSERT_MSG(possibles == valeurs.PlacesPossibles(i, jour * n, n),
                         "a place impossible stays so while the table's Remise holds");
        } else {
          possibles = valeurs.PlacesPossibles(i, jour * n, n);
        }
        mot = possibles;
        if (possibles != 0) {
          jours = static_cast<std::uint8_t>(jours | 1u << jour);
          ajouterJour(jour, possibles);
        }
      } else {
        bool prepare = false;
        for (int q = 0; q < n; ++q) {
          if (!valeurs.EstSemainePossible(i, jour * n + q)) continue;
          if (!prepare) {
            PreparerJourEvalue(cours, i, apparie, jour, JourEvalue_);
            prepare = true;
          }
          valeurs.AjouterValeurAuRang(i, rang, jour * n + q, true, 0, evaluer(q));
        }
      }
    }
    if (n <= 64) connues.Connues |= Hebdo::Seule(i);
  });
}

void TEvaluationRessource::EvaluerRessourcePlaces(TValeursPlaces& valeurs,
                                                  const TContexteContraintesCours& contexte,
                                                  TSemaines semaines,
                                                  const TMasqueCours& masque) {
  Ajouter(valeurs, contexte.Cours, semaines, &masque, contexte.EstEvaluationUnePlace(),
          contexte.PlaceEvaluee, contexte.SemainesPlace);
}

template <class Action>
void TEvaluationRessource::PourChaqueRessource(std::uint32_t cours, TSemaines semaines,
                                               Action&& action) {
  const TModelePlacement& m = *Modele_;
  if (!m.EstCours(cours)) return;
  const TIndexSemaines index(semaines & Semaines_);
  const auto liens = m.LiensDuCours(cours);
  for (std::size_t k = 0; k < liens.size(); ++k) {
    const std::uint8_t genre = m.LienGenre[liens[k]];
    const std::uint32_t r = m.LienRessource[liens[k]];
    if (genre != GenreProfesseur && !EstClasseOuPartie(genre)) continue;
    // A resource linked several times is pictured once, over all its links;
    // the links of the children of a parent count as its own.
    bool deja = false;
    TSemaines w = 0;
    for (std::size_t a = 0; a < liens.size(); ++a) {
      if (m.LienGenre[liens[a]] != genre || m.LienRessource[liens[a]] != r) continue;
      if (a < k) deja = true;
      w |= m.LienSemaines[liens[a]];
    }
    if (deja) continue;
    for (std::uint32_t fils : m.Enfants(cours))
      for (std::uint32_t l : m.LiensDuCours(fils))
        if (m.LienGenre[l] == genre && m.LienRessource[l] == r) w |= m.LienSemaines[l];
    w &= semaines & Semaines_;
    if (w == 0) continue;
    Remplir(genre, r, cours);
    if (genre == GenreProfesseur && r < OccupationsProfesseurs.size())
      Occupation = OccupationsProfesseurs[r];
    Masque_->Construire(m, index, cours, w, m.Duree[cours] == 1, genre, 0, r);
    action(w);
  }
}

void TEvaluationRessource::EvaluerRessourcesDuCours(std::uint32_t cours, TSemaines semaines,
                                                    TValeursPlaces& valeurs,
                                                    std::int32_t placeUnique) {
  PourChaqueRessource(cours, semaines, [&](TSemaines w) {
    Ajouter(valeurs, cours, w, Masque_.get(), placeUnique >= 0, placeUnique, w);
  });
}

std::int32_t TEvaluationRessource::ValeurRessourcesDuCours(std::uint32_t cours,
                                                           std::int32_t place,
                                                           TSemaines semaines) {
  std::int32_t total = 0;
  if (place < 0 || place > Geometrie_.DernierePlaceDeLaSemaine) return total;
  PourChaqueRessource(cours, semaines, [&](TSemaines w) {
    Hebdo::PourChaque(w, [&](int i) {
      TMethodesMathematique::AjouterBorne(
          total, EvaluerPlace(cours, i, SemaineAppariee(i, semaines), Masque_.get(), place));
    });
  });
  return total;
}

void TEvaluationRessource::InvaliderJour(std::uint8_t genre, std::uint32_t ressource, int jour) {
  if (Cle_.Genre == genre && Cle_.Ressource == ressource && Cle_.Jour == jour) InvaliderCache();
}

void TEvaluationRessource::InvaliderCache() { Cle_ = TCle{}; }

void TEvaluationRessource::PartagerJoursMemorises(const TEvaluationRessource& autre) {
  JoursMemorises_ = autre.JoursMemorises_;
  // The numbers of the settings are those of the table left.
  ReglagesNumerotes_.fill(TReglagesNumerotes{});
  JoursRegles_ = 0;
  PoidsNumerotes_ = TPoidsNumerotes{};
  PoidsPrets_ = false;
}

void TEvaluationRessource::JoursOccupes(TSemaines semaines,
                                        std::array<std::uint8_t, 156>& jours) const {
  jours.fill(0);
  Hebdo::PourChaque(semaines & Hebdo::Annee, [&](int w) {
    const auto o = static_cast<std::size_t>(3 * (w - 1));
    for (int d = 0; d < Geometrie_.NombreJours; ++d) {
      const JourEvaluation& j = Jour(w, d);
      const auto bit = static_cast<std::uint8_t>(1u << d);
      if (j.Matin) jours[o] |= bit;
      if (j.MiJournee) jours[o + 1] |= bit;
      if (j.ApresMidi) jours[o + 2] |= bit;
    }
  });
}

void TEvaluationRessource::JoursOccupesSemaines(std::array<std::uint8_t, 156>& jours) const {
  JoursOccupes(Semaines_, jours);
}

}  // namespace zem
