/*
 * Runs work through a replaceable procedure and creates wait windows, with a screenless one as the
 * default. The three public shapes are reduced to one argument-free call handled by Executer. A
 * counter raised and lowered by TTraitementEnCours tells whether work is in progress, and the
 * Patienc2 and Patienc3 routines raise it too.
 */
#include "framework/noyau/Patience.h"

namespace zem {

// Shows the window for the life of this object, so it is hidden even when the work throws. Only a
// reference is kept: the window must outlive it.
TAffichagePatience::TAffichagePatience(TFenetrePatience& fenetre) : fenetre_(fenetre) {
  fenetre_.Afficher();
}

TAffichagePatience::~TAffichagePatience() { fenetre_.Masquer(); }

namespace Patience {

namespace {

struct TEtat {
  TProcPatience proc;
  TProcCreerFenetrePatience creer;
  // A depth, not a flag: work started inside other work brings it to 2, and the end of the inner
  // one leaves it at 1.
  int traitements = 0;
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

void Executer(const std::string& Message, const TProcedure& Travail) {
  TTraitementEnCours enCours;
  const TProcPatience proc = Etat().proc;
  if (proc)
    proc(Message, Travail);
  else
    Travail();
}

}  // namespace

void ExecuterEnPatientant(const std::string& Message, const TProcedure& Procedure) {
  Executer(Message, Procedure);
}

void ExecuterEnPatientantDonnee(const std::string& Message, void (*Procedure)(void* Donnee),
                                void* Donnee) {
  // The lambda captures by reference, which holds because the work is run before Executer returns;
  // an installed procedure must not keep it for later.
  Executer(Message, [&] { Procedure(Donnee); });
}

void ExecuterEnPatientantParametre(const std::string& Message,
                                   const std::function<void(std::int32_t)>& Procedure,
                                   std::int32_t Parametre) {
  Executer(Message, [&] { Procedure(Parametre); });
}

TProcPatience DefinirProcPatience(TProcPatience proc) {
  TProcPatience precedente = std::move(Etat().proc);
  Etat().proc = std::move(proc);
  return precedente;
}

std::unique_ptr<TFenetrePatience> CreerFenetrePatience(const std::string& Message,
                                                       TXePatienceOptions Options) {
  const TProcCreerFenetrePatience creer = Etat().creer;
  // The creator's result is passed on as it is. The default window takes the message but ignores
  // Options.
  if (creer) return creer(Message, Options);
  auto fenetre = std::make_unique<TFenetrePatienceSansEcran>();
  fenetre->SetCaption(Message);
  return fenetre;
}

TProcCreerFenetrePatience DefinirProcCreerFenetrePatience(TProcCreerFenetrePatience proc) {
  TProcCreerFenetrePatience precedente = std::move(Etat().creer);
  Etat().creer = std::move(proc);
  return precedente;
}

// The lower bound is applied last and wins when the bounds cross: 7 with min 10 and max 5 becomes
// 5, then 10.
std::int32_t Borner(std::int64_t valeur, std::int32_t min, std::int32_t max) {
  if (valeur > max) valeur = max;
  if (valeur < min) valeur = min;
  return static_cast<std::int32_t>(valeur);
}

void TFenetrePatienceSansEcran::SetValeurMin(std::int32_t v) {
  min_ = v;
  // The current value is brought back into the range at once, so it may change without a call to
  // SetValeur.
  valeur_ = Borner(valeur_, min_, max_);
}

void TFenetrePatienceSansEcran::SetValeurMax(std::int32_t v) {
  max_ = v;
  valeur_ = Borner(valeur_, min_, max_);
}

void TFenetrePatienceSansEcran::SetValeur(std::int32_t v) { valeur_ = Borner(v, min_, max_); }

void TFenetrePatienceSansEcran::Avancer(std::int32_t pas) {
  // Added in 64 bits so that a large step stops at the bound: 2147483000 + 1000 would overflow 32
  // bits.
  valeur_ = Borner(static_cast<std::int64_t>(valeur_) + pas, min_, max_);
}

bool TraitementEnCours() { return Etat().traitements > 0; }

TTraitementEnCours::TTraitementEnCours() { ++Etat().traitements; }

TTraitementEnCours::~TTraitementEnCours() { --Etat().traitements; }

}  // namespace Patience
}  // namespace zem
