/*
 * Rates each start minute of the day for the current meeting and, when diagnosing, keeps the
 * reasons that count against it. AppliquerContraintes fills one shared context, resets the values,
 * then runs the session's constraints, followed by those of the teacher and of each parent. The
 * constraints write through TValeursMinutes, which passes their reasons to the diagnostics under
 * the resource then in context. The context must therefore name the right resource before a
 * constraint runs.
 */
#include "model/meetings/WinLegendeGrilleRencontre.h"

#include <algorithm>
#include <utility>

#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/resources/WinProfesseur.h"
#include "framework/Mathematique.h"

namespace zem {

namespace RRE = WinRencontre;
namespace RRR = WinRelationRencontreResponsable;

// ---- Diagnostics

void TDiagnosticsRencontre::Reinitialiser() {
  Toutes_.fill(0);
  ParRessource_.clear();
}

void TDiagnosticsRencontre::Noter(int minute, int raison, bool parRessource, std::uint8_t genre,
                                  std::uint32_t ressource) {
  // A reason above 63 would shift past the 64-bit set, so it is dropped, as is a minute outside
  // the day.
  if (minute < 0 || minute >= MinutesParJour || raison < 0 || raison > 63) return;
  Toutes_[static_cast<std::size_t>(minute)] |= Raison(raison);
  if (!parRessource || genre == RessourceAucune) return;
  std::vector<TRaisonsRencontre>& v = ParRessource_[{genre, ressource}];
  // A resource gets its 1440 sets at its first reason; until then RaisonsRessource answers 0 for
  // it.
  if (v.empty()) v.assign(MinutesParJour, 0);
  v[static_cast<std::size_t>(minute)] |= Raison(raison);
}

TRaisonsRencontre TDiagnosticsRencontre::Raisons(int minute) const {
  return minute >= 0 && minute < MinutesParJour ? Toutes_[static_cast<std::size_t>(minute)] : 0;
}

TRaisonsRencontre TDiagnosticsRencontre::RaisonsRessource(std::uint8_t genre,
                                                         std::uint32_t ressource,
                                                         int minute) const {
  const auto i = ParRessource_.find({genre, ressource});
  if (i == ParRessource_.end() || minute < 0 || minute >= MinutesParJour) return 0;
  return i->second[static_cast<std::size_t>(minute)];
}

// ---- Context

std::int32_t TContexteRencontre::Pause() const {
  // The same constraint thus sees a different pause in the teacher's pass and in a parent's pass,
  // and 0 while the session's constraints run.
  if (Genre == RessourceProfesseur) return Session.DureeInterRencontresProfesseurs;
  if (Genre == RessourceResponsable) return Session.DureeInterRencontresResponsables;
  return 0;
}

// ---- Values

void TValeursMinutes::Reinitialiser(TContexteRencontre& contexte,
                                    TDiagnosticsRencontre* diagnostics) {
  // Only the addresses are kept: the context and the diagnostics must outlive every later call
  // that changes the values.
  Contexte_ = &contexte;
  Diagnostics_ = diagnostics;
  Rencontre_ = 0;
  Valeurs_.fill(0);
  if (Diagnostics_) Diagnostics_->Reinitialiser();
  // With a duration of 30, starts 1411 to 1439 are barred and 1410, which ends at midnight, stays
  // possible. A duration of 0 counts as 1 and bars nothing. This comes after the diagnostics are
  // cleared, or its reasons would be lost.
  const int d = std::max(1, contexte.Duree());
  InterdireIntervalle(MinutesParJour + 1 - d, MinutesParJour - 1, RaisonRencontre::HorsGrille,
                      false);
}

bool TValeursMinutes::EstPossible(int minute) const {
  return minute >= 0 && minute < MinutesParJour && Valeur(minute) != ValeurImpossible;
}

void TValeursMinutes::Interdire(int minute, int raison, bool parRessource) {
  if (minute < 0 || minute >= MinutesParJour) return;
  // Replaces whatever sum had built up; amounts added later leave the mark in place.
  Valeurs_[static_cast<std::size_t>(minute)] = ValeurImpossible;
  if (Diagnostics_)
    Diagnostics_->Noter(minute, raison, parRessource, Contexte_->Genre, Contexte_->Ressource);
}

void TValeursMinutes::InterdireIntervalle(int premiere, int derniere, int raison,
                                          bool parRessource) {
  for (int s = std::max(0, premiere); s <= std::min(derniere, MinutesParJour - 1); ++s)
    Interdire(s, raison, parRessource);
}

void TValeursMinutes::InterdireCouvrant(int a, int b, int raison, bool parRessource) {
  // A meeting started at s occupies s to s + d - 1, so it meets a..b for s from a - d + 1 to b.
  // With a = 600, b = 629 and d = 20, the starts are 581 to 629. The cap at 1440 - d leaves out
  // starts already barred for passing midnight, which so gain no second reason.
  const int d = std::max(1, Contexte_->Duree());
  InterdireIntervalle(std::max(0, a - d + 1), std::min(b, MinutesParJour - d), raison,
                      parRessource);
}

void TValeursMinutes::Ajouter(int minute, std::int32_t montant, int raison, bool parRessource) {
  // A zero amount returns before the diagnostics, so it leaves no reason either.
  if (minute < 0 || minute >= MinutesParJour || montant == 0) return;
  std::int32_t& v = Valeurs_[static_cast<std::size_t>(minute)];
  TMethodesMathematique::AjouterBorne(v, montant);
  // Here a reason of 0 or less means nothing to note, whereas Interdire also records reason 0. The
  // reason is noted even when the start was already impossible.
  if (Diagnostics_ && raison > 0)
    Diagnostics_->Noter(minute, raison, parRessource, Contexte_->Genre, Contexte_->Ressource);
}

void TValeursMinutes::AjouterCouvrant(int a, int b, std::int32_t montant, int raison,
                                      bool parRessource) {
  const int d = std::max(1, Contexte_->Duree());
  for (int s = std::max(0, a - d + 1); s <= std::min(b, MinutesParJour - d); ++s)
    Ajouter(s, montant, raison, parRessource);
}

// ---- Constraints

bool TContrainteRencontre::EstActive(const TContexteRencontre& contexte) const {
  // Asking to relax a protected reason has no effect. A constraint marking 32 alone stops when 32
  // is relaxed; one marking 32 and 44 stays active even if both are asked for, because 44 is kept.
  const TRaisonsRencontre relaxes = contexte.Relaxes & ~RaisonsJamaisRelachees;
  return Raisons_ == 0 || (Raisons_ & ~relaxes) != 0;
}

void TContrainteIndirecteRencontre::AppliquerIndirecte(const TContexteRencontre& contexte,
                                                       TValeursMinutes& valeurs,
                                                       const std::vector<TRencontre>& liees) {
  // Both hooks run once even with no related meeting, so a constraint can reset its state in the
  // first and settle its total in the second.
  PrendreValeursIntermediaires(contexte);
  for (const TRencontre& r : liees) Appliquer(contexte, valeurs, &r);
  RendreValeursIntermediaires(contexte, valeurs);
}

// ---- The set

void TJeuDeContraintesRencontres::Ajouter(int liste, std::unique_ptr<TContrainteRencontre> c) {
  // The set takes ownership; a list number outside 0 to 4 throws std::out_of_range.
  Listes_.at(static_cast<std::size_t>(liste)).push_back(std::move(c));
}

void TJeuDeContraintesRencontres::AppliquerContraintes(std::int32_t mode,
                                                       TDiagnosticsRencontre* diagnostics,
                                                       TValeursMinutes& valeurs,
                                                       TRaisonsRencontre relaxes) {
  TContexteRencontre& c = Contexte_;
  // Number and record are copied before anything else runs, because the walks below work through
  // the store's current record.
  const std::uint32_t numero = RRE::Unite().NumeroCourant();
  c.Evaluee = *RRE::Unite().Tampon();
  c.Rencontre = numero;
  // Blanked first, so the previous evaluation's session cannot linger if no record is copied.
  c.Session = TSessionRencontre{};
  WinSessionRencontre::Unite().CopierArticle(c.Evaluee.PointeurSessionRencontre, &c.Session);
  c.Mode = mode;
  // Mode 0 without diagnostics gives 1, mode 1 with diagnostics gives 7, mode 2 without gives 0.
  c.Drapeaux = static_cast<std::uint8_t>((diagnostics ? 4 : 0) | (mode == 1 ? 2 : 0) |
                                         (mode < 2 ? 1 : 0));
  // No resource is in context for lists 0 and 1, so a reason they attribute to a resource is kept
  // for the meeting as a whole only.
  c.Genre = RessourceAucune;
  c.Ressource = 0;
  c.Relaxes = relaxes;
  c.PlaceInteret = MinutesParJour;
  valeurs.Reinitialiser(c, diagnostics);
  for (int liste : {0, 1})
    for (const auto& k : Listes_[static_cast<std::size_t>(liste)])
      if (k->EstActive(c)) k->Appliquer(c, valeurs, nullptr);
  if (WinProfesseur::ExisteProfesseur(c.Evaluee.PointeurProfesseur))
    AppliquerRessource(RessourceProfesseur, c.Evaluee.PointeurProfesseur, valeurs);
  for (const std::uint32_t p : WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(numero))
    AppliquerRessource(RessourceResponsable, p, valeurs);
  c.Genre = RessourceAucune;
  c.Ressource = 0;
  // Set last: Reinitialiser put 0 here, so values still being computed belong to no meeting.
  valeurs.Terminer(numero);
}

void TJeuDeContraintesRencontres::AppliquerRessource(std::uint8_t genre, std::uint32_t ressource,
                                                     TValeursMinutes& valeurs) {
  TContexteRencontre& c = Contexte_;
  // Gathered once for all the constraints of list 3, without the meeting being evaluated, which
  // would otherwise conflict with its own present place.
  const std::vector<TRencontre> liees = WinLegendeGrilleRencontre::RencontresPlaceesDeLaRessource(
      genre, ressource, c.Evaluee.PointeurSessionRencontre, c.Rencontre);
  c.Genre = genre;
  c.Ressource = ressource;
  for (const auto& k : Listes_[2])
    if (k->EstActive(c)) k->Appliquer(c, valeurs, nullptr);
  // In this list only constraints derived from TContrainteIndirecteRencontre take effect.
  for (const auto& k : Listes_[3])
    if (k->EstActive(c))
      if (auto* indirecte = dynamic_cast<TContrainteIndirecteRencontre*>(k.get()))
        indirecte->AppliquerIndirecte(c, valeurs, liees);
}

namespace WinLegendeGrilleRencontre {

std::vector<std::uint32_t> RencontresDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                                   std::uint32_t session) {
  std::vector<std::uint32_t> numeros;
  if (genre == RessourceProfesseur) {
    RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ressource, [&] {
      numeros.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
  } else if (genre == RessourceResponsable) {
    // This walk is not limited to a session, unlike the teacher's, hence the filter. It reads the
    // current meeting record, so it relies on the walk positioning that table as well as the
    // links.
    RRR::ParcourirRencontresDuResponsable(ressource, [&] {
      if (RRE::Unite().Tampon()->PointeurSessionRencontre == session)
        numeros.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
  }
  std::sort(numeros.begin(), numeros.end());
  // unique removes only neighbouring repeats, so the sort must come first.
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

std::vector<TRencontre> RencontresPlaceesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                                       std::uint32_t session,
                                                       std::uint32_t sauf) {
  std::vector<TRencontre> liees;
  for (const std::uint32_t n : RencontresDeLaRessource(genre, ressource, session)) {
    if (n == sauf) continue;
    TRencontre r{};
    // The tests run left to right, so state and place are read only once the copy has succeeded. A
    // place of 1440 or more is no minute of the table and is left out.
    if (RRE::Unite().CopierArticle(n, &r) && RRE::EstPlacee(r.Etat) && r.Place < MinutesParJour)
      liees.push_back(r);
  }
  return liees;
}

std::vector<std::uint32_t> ResponsablesDeLaRencontre(std::uint32_t rencontre) {
  std::vector<std::uint32_t> parents;
  RRR::ParcourirResponsablesDeLaRencontre(rencontre, [&] {
    parents.push_back(RRR::Unite().Tampon()->Responsable);
    return false;
  });
  return parents;
}

}  // namespace WinLegendeGrilleRencontre
}  // namespace zem
