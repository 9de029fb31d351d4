/*
 * Runs a series of placement calculations, one for each combination of the criterion weights, and
 * records the result of every finished run in a results file. The criteria start from a standard
 * table and become ranges of values. Lancer checks the number of combinations, opens the file,
 * then recurses through the criteria; each full combination ends in Calculer, which sets the
 * weights, calculates, counts failures and statistics, and appends a record. The weights live in
 * the parameters of the current base, which all of this shares, so they are restored after each
 * run and again after the series. Initialiser has to come first, as it registers the texts and
 * fills the criteria.
 */
#include "solver/base/WinBoucl.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "solver/base/JournalCalcul.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinOptio.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinStati.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/OctetsFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

// The keys are those of the Standards table: CriteresInitiaux looks up each label through them, so
// a key changed here must change there too.
const Traduction::TTexte Textes[] = {
    {"WinBouclFavoriserDemijourneeslibres", "Favoriser les demi-journées libres"},
    {"WinBouclPenaliserLesTrousProfesseur", "Pénaliser les trous des professeurs"},
    {"WinBouclPenaliserLlesTrousClasse", "Pénaliser les trous des classes"},
    {"WinBouclLaisserLesTrousDemiheure", "Laisser les trous d'une demi-heure"},
    {"WinBouclFavoriserLesJourneesLibres", "Favoriser les journées libres"},
    {"WinBouclFavoriserVoeuxRessource", "Favoriser les voeux des ressources"},
    {"WinBouclFavoriserVoeuxCours", "Favoriser les voeux des cours"},
    {"WinBouclRepartirLesMatieres", "Répartir les matières"},
    {"WinBouclCoursImpair", "Pénaliser les cours d'une durée impaire"},
    {"WinBouclCalcultermine", "Le multi-calcul est terminé."},
};

// Criterion by criterion: its key, whether its weight is the opposite of
// its value, and its standard range as a function of the standard weight
// (a range of one value unless told).
struct TCritereStandard {
  const char* Cle;
  // When true, the user-side value and the weight have opposite signs: a value of 100 stands for a
  // weight of -100.
  bool Opposee;
  std::int32_t Fin;  // 0: the range is the single standard value
  // Has to be above zero, even for a single value, since NombreCalculs refuses a range whose step
  // is not.
  std::int32_t Pas;
};
// The row order is the criterion numbering: row 0 is criterion 1, and that number also indexes the
// weights of the base. Moving a row would attach a label and a range to another weight.
constexpr std::array<TCritereStandard, WinBoucl::NombreCriteres> Standards{{
    {"WinBouclFavoriserDemijourneeslibres", false, 300, 50},
    {"WinBouclPenaliserLesTrousProfesseur", true, 600, 50},
    {"WinBouclPenaliserLlesTrousClasse", true, 0, 1},
    {"WinBouclLaisserLesTrousDemiheure", true, 0, 200},
    {"WinBouclFavoriserLesJourneesLibres", false, 0, 1},
    {"WinBouclFavoriserVoeuxRessource", false, 0, 1},
    {"WinBouclFavoriserVoeuxCours", false, 0, 1},
    {"WinBouclRepartirLesMatieres", true, 0, 1},
    {"WinBouclCoursImpair", true, 0, 1},
}};

// Brings a 64-bit result back to 32 bits by saturating, so an overflow gives the nearest limit and
// not a wrapped value of the other sign.
std::int32_t Borner(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The start is in milliseconds of the steady clock, the answer in hundredths of a second: 2500 ms
// elapsed give 250. The steady clock does not jump when the system time is changed.
std::int64_t CentiemesDepuis(std::int64_t debut) {
  const std::int64_t maintenant = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count();
  return (maintenant - debut) / 10;
}

}  // namespace

// Works both ways, weight to value and value to weight, since negating twice gives the number
// back. The negation is done in 64 bits because the smallest 32-bit integer has no positive
// counterpart; it becomes the largest one.
std::int32_t TCritereMultiCalcul::Poids(std::int32_t valeur) const {
  return Opposee ? Borner(-static_cast<std::int64_t>(valeur)) : valeur;
}

namespace WinBoucl {

// The weights are indexed from 1 like the criteria, so entry 0 is not read; the criteria
// themselves are stored from index 0.
TCriteresMultiCalcul CriteresInitiaux(std::span<const std::int32_t, 11> poids) {
  TCriteresMultiCalcul criteres;
  for (int c = 1; c <= NombreCriteres; ++c) {
    const TCritereStandard& s = Standards[static_cast<std::size_t>(c - 1)];
    TCritereMultiCalcul& k = criteres[static_cast<std::size_t>(c - 1)];
    k.Libelle = Traduction::Traduire(s.Cle);
    k.Parametre = c;
    k.Opposee = s.Opposee;
    // Criterion 4 starts from the base's own setting, the others from the
    // standard weights.
    const std::int32_t poidsStandard =
        c == 4 ? poids[4] : PoidsStandard[static_cast<std::size_t>(c)];
    k.Debut = k.Poids(poidsStandard);
    // The table's end is already a value, not a weight, so it takes no sign change; without one,
    // the range closes on its own start and gives a single run.
    k.Fin = s.Fin != 0 ? s.Fin : k.Debut;
    k.Pas = s.Pas;
    k.ValeurCourante = 0;
  }
  return criteres;
}

void InitialiserCriteres() {
  Criteres = CriteresInitiaux(
      std::span<const std::int32_t, 11>(WinPreference::InfosBaseCourante().PoidsCriteres, 11));
}

bool CriteresStandard(const TCriteresMultiCalcul& criteres) {
  for (int c = 1; c <= NombreCriteres; ++c) {
    const TCritereMultiCalcul& k = criteres[static_cast<std::size_t>(c - 1)];
    const TCritereStandard& s = Standards[static_cast<std::size_t>(c - 1)];
    const std::int32_t v = k.Poids(PoidsStandard[static_cast<std::size_t>(c)]);
    // Criterion 4 starts from the base's own weight, so no fixed standard exists to compare it
    // with.
    if (c == 4) continue;
    if (s.Fin != 0) {
      if (k.Debut != v || k.Fin != s.Fin || k.Pas != s.Pas) return false;
    } else if (k.Debut != v || k.Fin != v) {
      // The step is not compared here: with start and end equal, any positive step gives the same
      // single value.
      return false;
    }
  }
  return true;
}

// Multiplies the number of values of each range. An empty range answers 0 and a step of zero or
// less answers -1; the first such criterion met decides. Lancer refuses both.
std::int64_t NombreCalculs(const TCriteresMultiCalcul& criteres) {
  std::int64_t total = 1;
  for (const TCritereMultiCalcul& k : criteres) {
    if (k.Fin < k.Debut) return 0;
    if (k.Pas <= 0) return -1;
    // The end counts only if a step lands on it: 0 to 120 by 50 gives 120 / 50 + 1 = 3 values (0,
    // 50, 100). Capping the total after each factor also keeps the next 64-bit product from
    // overflowing.
    const std::int64_t n = (static_cast<std::int64_t>(k.Fin) - k.Debut) / k.Pas + 1;
    // Past the maximum the exact figure no longer matters.
    total = std::min<std::int64_t>(total * n, std::numeric_limits<std::int32_t>::max());
  }
  return total;
}

// Multiplies the mean time of the finished runs by the runs left. With 360000 hundredths spent on
// 4 runs of 10, 360000 * 6 / 4 = 540000 remain, shown as 1 hour 30. Empty before the first run is
// finished, and when less than a minute remains.
std::string TexteTempsRestant(std::int64_t ecouleCentiemes, std::int32_t prevu,
                              std::int32_t calcules) {
  if (calcules < 1) return {};
  const std::int64_t produit = ecouleCentiemes * (static_cast<std::int64_t>(prevu) - calcules);
  // Rounded to the nearest, halves away from zero.
  const std::int64_t reste = (produit + (produit >= 0 ? calcules / 2 : -calcules / 2)) / calcules;
  // In hundredths of a second, an hour is 360000 and a minute 6000; leftover seconds are dropped.
  const std::int64_t heures = reste / 360000;
  const std::int64_t minutes = (reste % 360000) / 6000;
  if (heures == 0 && minutes == 0) return {};
  std::string texte;
  if (heures != 0) texte = std::to_string(heures) + Times::Reglages().SeparateurHeure;
  if (minutes < 10) texte += "0";
  return texte + std::to_string(minutes) + Times::Reglages().UniteMinutes;
}

// Splits the failed courses in two. A course is complex when, in at least one of the weeks, it has
// two or more links of the same genre: two teachers in the same week make it complex, but one
// teacher and one class, or two teachers in different weeks, do not.
void CompterEchecs(const TModelePlacement& m, std::uint64_t semaines, std::int32_t& simples,
                   std::int32_t& complexes) {
  simples = 0;
  complexes = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    // Child courses are left out, as are courses with a non-zero status, so neither total includes
    // them.
    if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursFils ||
        m.Etat[c] != EnEchec)
      continue;
    bool complexe = false;
    // A simple course in co-teaching skips the link count and therefore goes to the simple
    // failures, however many teachers it has.
    if (!(m.Parente[c] == CoursSimple && WinCours::EstCoEnseignementCours(c))) {
      for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenrePartieDeClasse}) {
        Hebdo::PourChaque(semaines, [&](int w) {
          int n = 0;
          for (const std::uint32_t l : m.LiensDuCours(c))
            if (m.LienGenre[l] == genre && Hebdo::Contient(m.LienSemaines[l], w)) ++n;
          if (n > 1) complexe = true;
        });
      }
    }
    ++(complexe ? complexes : simples);
  }
}

// Fills only entries 3 to 12 of the record, from the teacher and class columns of the counters;
// Calculer sets the failures and the criterion values itself.
void StatistiquesDuResultat(const TModelePlacement& modele, TSemaines semaines,
                            TResultatCalcul& resultat) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TStatistiques statistiques(modele,
                             {.Semaines = semaines,
                              .TrousMiJourneeProfesseurs = infos.TrousMiJourneeProfesseurs != 0,
                              .TrousMiJourneeClasses = infos.TrousMiJourneeClasses != 0});
  const TCompteursStatistiques& c = statistiques.Compteurs();
  const auto prof = [&c](int k) { return c[static_cast<std::size_t>(k)][GenreProfesseur]; };
  const auto classe = [&c](int k) { return c[static_cast<std::size_t>(k)][GenreClasse]; };
  auto& v = resultat.Valeurs;
  v[3] = prof(StatTrous);
  v[4] = classe(StatTrous);
  v[5] = prof(StatCoursIsoles);
  v[6] = classe(StatCoursIsoles);
  v[7] = prof(StatDemiJourneesLibres);
  v[8] = prof(StatTrousCourts);
  v[9] = prof(StatTrousMoyens);
  v[10] = prof(StatTrousLongs);
  // Free half-days counted in whole days: one day, then two or more.
  v[11] = prof(StatUnJourLibre);
  // Added in 64 bits, then saturated, so that the sum of three counters cannot wrap.
  v[12] = Borner(static_cast<std::int64_t>(prof(StatDeuxJoursLibres)) + prof(StatTroisJoursLibres) +
                 prof(StatQuatreJoursLibres));
}

// Lets the weight of criterion 9 follow the courses of the model, and aligns its range with it.
// Does nothing once the criteria are customised, during a series, or when the criterion is fixed.
void SynchroniserCritereCoursImpairs(const TModelePlacement& modele) {
  if (CriteresPersonnalises || MultiCalculEnCours || WinOptio::CritereImpairFixe) return;
  std::int32_t& poids = WinPreference::InfosBaseCourante().PoidsCriteres[9];
  // Only a weight of 0 or the default is adjusted; any other value is kept as a deliberate
  // setting.
  if (poids != 0 && poids != WinOptio::CritereCoursImpairDefaut) return;
  bool cours = false;
  for (std::uint32_t c = 1; c <= modele.NombreCours() && !cours; ++c) cours = modele.EstCours(c);
  // Without a single course there is nothing to adjust to, so the weight and the range stay as
  // they are.
  if (!cours) return;
  WinOptio::AjusterCritereCoursImpair(poids, modele);
  TCritereMultiCalcul& neuf = Criteres[NombreCriteres - 1];
  neuf.Debut = neuf.Fin = neuf.Poids(poids);
}

void Initialiser() {
  // The texts must be registered before the criteria are built, because the labels are translated
  // and stored at that moment.
  Traduction::AjouterTextes(Textes);
  InitialiserCriteres();
  // A base read: its weights validated, criterion 9 following its courses
  // again; the values of the last series forgotten.
  WinBase::AjouterEtape(WinBase::TMomentBase::ControlerBase, 600, "WinBoucl",
                        [](std::int32_t base, bool) {
                          // Has to precede the synchronisation below, which returns at once while
                          // this flag is set.
                          if (base == 0) CriteresPersonnalises = false;
                          if (!MultiCalculEnCours)
                            for (TCritereMultiCalcul& k : Criteres) k.ValeurCourante = 0;
                          TypeInfosBase& infos = WinPreference::InfosBaseCourante();
                          WinOptio::TCriteres criteres{};
                          std::copy(std::begin(infos.PoidsCriteres),
                                    std::end(infos.PoidsCriteres), criteres.begin());
                          const TModelePlacement modele = ModeleDeLaBase::ModelePartage();
                          WinOptio::ValiderCriteres(criteres, modele);
                          // The validated weights go back into the parameters before criterion 9
                          // is synchronised, since that step reads and changes them there.
                          std::copy(criteres.begin(), criteres.end(),
                                    std::begin(infos.PoidsCriteres));
                          SynchroniserCritereCoursImpairs(modele);
                          return true;
                        });
}

void Finaliser() { WinBase::RetirerEtape(WinBase::TMomentBase::ControlerBase, "WinBoucl"); }

}  // namespace WinBoucl

// The criteria are copied, so the current values written by the loops do not reach the caller's
// set.
TMultiCalcul::TMultiCalcul(const TCriteresMultiCalcul& criteres, THoteMultiCalcul& hote)
    : Criteres_(criteres), Hote_(hote) {}

// Covers a file left open by an early exit; Lancer closes or abandons it on its ordinary paths.
TMultiCalcul::~TMultiCalcul() {
  if (Flux_ && Flux_->Ouvert()) Flux_->Abandonner();
}

// Runs the whole series and answers how it ended. Besides too many combinations, TropDeCalculs
// also stands for an empty or invalid range and for the absence of a current base.
TFinMultiCalcul TMultiCalcul::Lancer(std::string_view fichier) {
  const std::int64_t prevu = WinBoucl::NombreCalculs(Criteres_);
  if (prevu < 1 || prevu > WinBoucl::MaximumCalculs) return TFinMultiCalcul::TropDeCalculs;
  TNetBase* base = NetBase::Bases[static_cast<std::size_t>(NetBase::BaseCourante)].get();
  if (base == nullptr) return TFinMultiCalcul::TropDeCalculs;
  NombrePrevu = static_cast<std::int32_t>(prevu);
  Fichier_ = std::string(fichier);
  Message.clear();
  Interrompu_ = false;

  auto echec = [&] {
    Message = WinResul::MessageEcritureImpossible(Fichier_);
    VclDialogue::AfficherMessage(true, Message, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return TFinMultiCalcul::ErreurFichier;
  };
  // Nothing is touched before the results file can be written.
  if (WinResul::GarderAncienneVersion(Fichier_) != 0) return echec();
  Flux_ = std::make_unique<TFluxFichier>();
  if (!Flux_->Ouvrir(Fichier_, TModeFlux::Creation)) return echec();

  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  const std::int32_t indice = NetBase::BaseCourante;
  TEnteteResultats entete;
  // A copy kept as a member for the whole series: the header is written from it, and each run
  // restores the parameters from it.
  Infos_ = std::make_unique<TypeInfosBase>(WinPreference::InfosBaseCourante());
  const TypeInfosBase& infos = *Infos_;
  entete.PlacesParJour = static_cast<std::uint16_t>(infos.PlacesParJour);
  entete.JoursParSemaine = static_cast<std::uint16_t>(infos.JoursParSemaine);
  entete.HeuresParJour = static_cast<std::uint16_t>(infos.HeuresParJour);
  entete.CheminBase = fichiers.NomFichierBase(indice).empty()
                          ? base->NomFichier()
                          : fichiers.RepertoireBase(indice) + fichiers.NomFichierBase(indice);
  for (std::size_t c = 0; c < Criteres_.size(); ++c)
    entete.Bornes[c] = {Criteres_[c].Debut, Criteres_[c].Fin, Criteres_[c].Pas};
  try {
    // The count stays that of the runs recorded: 0 until the first one.
    const auto e = WinResul::CoderEntete(entete, 0, true);
    Flux_->Ecrire(e.data(), e.size());
    Flux_->Synchroniser();
  } catch (const TExceptionWriteStream&) {
    Flux_->Abandonner();
    return echec();
  }

  // The runs write into the base and take it back, so the flag is noted here and put back
  // afterwards; otherwise a series could leave an unchanged base marked as modified.
  const bool modifiee = fichiers.BaseModifiee(indice);
  NombreCalcules = 0;
  NombreFinal = 0;
  Debut_ = std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count();
  WinBoucl::MultiCalculEnCours = true;
  // Each run takes back what it wrote (Calculer); the parameters (the
  // weights the runs set) are those before the first run.
  auto remettre = [&] { WinPreference::InfosBaseCourante() = infos; };
  bool erreur = false;
  try {
    BoucleCriteres(1);
  } catch (const TExceptionWriteStream&) {
    // A write error is only noted, so that it passes through the same restoration as a normal end
    // before it is reported. Other exceptions restore the state here and go on to the caller.
    erreur = true;
  } catch (...) {
    remettre();
    fichiers.SetModifie(indice, modifiee);
    WinBoucl::MultiCalculEnCours = false;
    Flux_->Abandonner();
    throw;
  }
  remettre();
  fichiers.SetModifie(indice, modifiee);
  WinBoucl::MultiCalculEnCours = false;
  // A stopped series also closes its file normally, keeping the runs recorded before the stop.
  if (!erreur) {
    try {
      Flux_->Fermer();
    } catch (const TExceptionWriteStream&) {
      erreur = true;
    }
  }
  if (erreur) {
    Flux_->Abandonner();
    return echec();
  }
  // Only the progress counter is reset; NombreFinal still tells how many runs were recorded.
  NombreCalcules = 0;
  if (Interrompu_) return TFinMultiCalcul::Interrompu;
  VclDialogue::AfficherMessage(true, Traduction::Traduire("WinBouclCalcultermine"), "",
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
  return TFinMultiCalcul::Termine;
}

// One level of recursion per criterion, so the last criterion varies fastest. With two values for
// criterion 1 and three for criterion 2, the others single, criterion 2 goes through its three
// values before criterion 1 moves. False means stopped and unwinds all levels.
bool TMultiCalcul::BoucleCriteres(int profondeur) {
  if (profondeur <= WinBoucl::NombreCriteres) {
    TCritereMultiCalcul& k = Criteres_[static_cast<std::size_t>(profondeur - 1)];
    // Stepped in 64 bits: a range ending near the largest value must end.
    for (std::int64_t v = k.Debut; v <= k.Fin; v += k.Pas) {
      k.ValeurCourante = static_cast<std::int32_t>(v);
      // Once a run was stopped, the combinations left run nothing.
      if (!BoucleCriteres(profondeur + 1)) return false;
    }
    return true;
  }
  return Calculer();
}

// Does one run with the current values and appends its record. Answers false only when the run was
// stopped; a write failure leaves as an exception, which Lancer handles.
bool TMultiCalcul::Calculer() {
  // Counted before the run, so the progress shows the run under way; a stopped run therefore has
  // to be subtracted below.
  ++NombreCalcules;
  Hote_.AfficherAvancement(NombreCalcules, Criteres_);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (const TCritereMultiCalcul& k : Criteres_)
    infos.PoidsCriteres[k.Parametre] = k.Poids(k.ValeurCourante);
  // What the run writes into the tables is one change, taken back with the
  // parameters it set once the run is over, however it ends: every run
  // starts from the base as the series found it.
  class TRemise {
   public:
    explicit TRemise(const TypeInfosBase& avant) : avant_(avant) {}
    ~TRemise() {
      journal_.Annuler();
      WinPreference::InfosBaseCourante() = avant_;
    }
    TRemise(const TRemise&) = delete;
    TRemise& operator=(const TRemise&) = delete;

   private:
    TJournalCalcul journal_;
    // Refers to the copy taken before the series, not to the parameters as they are now, whose
    // weights were just changed.
    const TypeInfosBase& avant_;
  } remise(*Infos_);

  TModelePlacement modele = ModeleDeLaBase::ModelePartage();
  TParametresEvaluation parametres;
  parametres.CalculerSemainesEvaluees(modele.SemainesFrequences,
                                      ModeleDeLaBase::PeriodesEvaluees(modele));
  TFinCalcul fin;
  {
    TCalcul calcul(modele, parametres, Hote_);
    calcul.Options.MultiCalcul = true;
    fin = calcul.BouclePlacement();
  }
  if (fin == TFinCalcul::Arret) {
    // The run stopped is not recorded.
    Interrompu_ = true;
    // Stopped during run 4, the series has 3 recorded runs.
    NombreFinal = NombreCalcules - 1;
    return false;
  }
  ModeleDeLaBase::EcrirePlacements(modele);

  TResultatCalcul resultat;
  std::int32_t simples = 0;
  std::int32_t complexes = 0;
  WinBoucl::CompterEchecs(modele, parametres.SemainesEvaluees, simples, complexes);
  resultat.Valeurs[ResultatEchecs] = Borner(static_cast<std::int64_t>(simples) + complexes);
  resultat.Valeurs[ResultatEchecsSimples] = simples;
  resultat.Valeurs[ResultatEchecsComplexes] = complexes;
  WinBoucl::StatistiquesDuResultat(modele, parametres.SemainesEvaluees, resultat);
  for (std::size_t c = 0; c < Criteres_.size(); ++c)
    resultat.Valeurs[ResultatPremierCritere + c] = Criteres_[c].ValeurCourante;

  // The record, then its count, then the file on disk: the file is whole
  // after every run.
  const auto o = WinResul::CoderResultat(resultat);
  Flux_->Ecrire(o.data(), o.size());
  // The count sits in the header, so the end of the file is remembered here and returned to;
  // without that, the next record would overwrite what follows the count.
  const std::int64_t fin64 = Flux_->Position();
  std::array<std::uint8_t, 4> nombre{};
  OctetsFichier::Ecrire32(nombre.data(), static_cast<std::uint32_t>(NombreCalcules));
  // A failed move is reported by its return value; throwing the write exception makes Lancer treat
  // it like any other file error.
  if (!Flux_->Positionner(static_cast<std::int64_t>(WinResul::PositionNombre)))
    throw TExceptionWriteStream(Flux_->Erreur(), Fichier_);
  Flux_->Ecrire(nombre.data(), nombre.size());
  if (!Flux_->Positionner(fin64)) throw TExceptionWriteStream(Flux_->Erreur(), Fichier_);
  Flux_->Synchroniser();
  // Raised only after the synchronisation, so a run whose record failed to be written is not
  // counted.
  NombreFinal = NombreCalcules;

  const std::string reste =
      WinBoucl::TexteTempsRestant(CentiemesDepuis(Debut_), NombrePrevu, NombreCalcules);
  // After the last run no time remains, the text is empty and the display is not called.
  if (!reste.empty()) Hote_.AfficherTempsRestant(reste);
  return true;
}

}  // namespace zem
