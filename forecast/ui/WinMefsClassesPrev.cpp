/*
 * Builds an in-memory table of formations against planned classes and writes the user's edits back
 * to the link table. The constructor fills the rows through Construire, which walks the formations
 * and, for each one, its links. The sums and the disagreement test read those rows, while Basculer
 * and DefinirEffectif change only the row handed to them. Appliquer then crosses the rows with the
 * edited classes, looks each link up afresh and creates, changes or removes it. The rows are
 * loaded once per object, so seeing the base again takes a new object.
 */
#include "forecast/ui/WinMefsClassesPrev.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "framework/TexteLocale.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"

namespace zem {

namespace {

namespace CM = WinRelationClassePrevMef;

std::string LibelleDuMEF(const TMEF& m) {
  std::string libelle = m.Code.str();
  libelle += ' ';
  libelle += m.LibelleLong.empty() ? m.Libelle.str() : m.LibelleLong.str();
  return libelle;
}

}  // namespace

std::int32_t TLigneMefClassePrev::EffectifDe(std::uint32_t classe) const {
  // A stored 0 and a missing value differ: a class linked with a head count of 0 gives 0, a class
  // absent from the map gives -1, and the sums below skip only the second.
  const auto it = Effectifs.find(classe);
  return it == Effectifs.end() ? -1 : it->second;
}

TMefsClassesPrev::TMefsClassesPrev(std::vector<std::uint32_t> classes, std::int32_t mode)
    : classes_(std::move(classes)), mode_(mode) {
  Construire();
}

void TMefsClassesPrev::Construire() {
  Lignes.clear();
  concernees_.clear();
  const TVueTable<TMEF> mefs = WinMEF::Unite().Vue();
  const TVueTable<TClassePrev> classesPrev = WinClassePrev::Unite().Vue();
  const TVueTable<TRelationClassePrevMef> liens = CM::Unite().Vue();
  if (!mefs.Handle()) return;
  // A set, so that a class given twice counts once when suivies is compared with its size.
  const std::set<std::uint32_t> donnees(classes_.begin(), classes_.end());
  // The classes by the rank of their name, so that those concerned come in
  // that order.
  std::map<std::uint32_t, std::uint32_t> rangs;
  if (classesPrev.Handle()) {
    auto c = classesPrev.Curseur(WinClassePrev::IndexNom);
    for (bool ok = c.Premier(); ok; ok = c.Suivant()) rangs[c.Numero()] = c.Rang();
  }
  // Pairs of name rank and class number: the set drops the repeats of a class linked to several
  // formations, and its order, rank first, is the order concernees_ needs.
  std::set<std::pair<std::uint32_t, std::uint32_t>> concernees;
  auto curseur = mefs.Curseur(1);
  for (bool suite = curseur.Premier(); suite; suite = curseur.Suivant()) {
    const std::uint32_t numero = curseur.Numero();
    const TMEF* m = &*curseur;
    TLigneMefClassePrev ligne;
    ligne.NumeroMEF = numero;
    ligne.Libelle = LibelleDuMEF(*m);
    std::size_t suivies = 0;
    if (liens.Handle()) {
      auto c = liens.Depuis(CM::IndexMefClasse, [numero](TRelationClassePrevMef& r) { r.Mef = numero; });
      // The cursor starts at the formation's first link in an index led by the formation number,
      // so the first link of another formation ends the loop.
      for (bool ok = c.Valide(); ok && c->Mef == numero; ok = c.Suivant()) {
        const TClassePrev* classe = classesPrev.Handle() ? classesPrev.Si(c->ClassePrev) : nullptr;
        // A link whose class is not found or has no name counts neither in the head counts nor
        // towards the tick.
        if (!classe || classe->Nom.size() == 0) continue;
        ligne.Effectifs[c->ClassePrev] = c->Effectif;
        concernees.emplace(rangs[c->ClassePrev], c->ClassePrev);
        if (donnees.count(c->ClassePrev)) ++suivies;
      }
    }
    // With mode 1 and no class given, suivies stays 0 and no row is kept.
    if (mode_ == ModeClassesDonnees && suivies == 0) continue;
    // With three classes given, a formation followed by all three becomes Oui, by one or two
    // Mixte; followed by none it keeps the default Non.
    if (!classes_.empty() && suivies != 0)
      ligne.Coche = suivies == donnees.size() ? TCocheMef::Oui : TCocheMef::Mixte;
    Lignes.push_back(std::move(ligne));
  }
  // Stable, so rows whose labels compare equal stay in the order of the formation cursor.
  std::stable_sort(Lignes.begin(), Lignes.end(),
                   [](const TLigneMefClassePrev& a, const TLigneMefClassePrev& b) {
                     return ComparerTexteLocale(a.Libelle, b.Libelle, true) < 0;
                   });
  for (const auto& [rang, classe] : concernees) concernees_.push_back(classe);
}

std::int32_t TMefsClassesPrev::EffectifTotalMEF(const TLigneMefClassePrev& ligne) const {
  // Starting at -1 keeps "no value at all" apart from a sum of 0: 24, none and 26 give 50, a
  // single 0 gives 0, and no value leaves -1.
  std::int32_t total = -1;
  for (const std::uint32_t classe : concernees_)
    if (const std::int32_t e = ligne.EffectifDe(classe); e >= 0) total = (total < 0 ? 0 : total) + e;
  return total;
}

std::int32_t TMefsClassesPrev::EffectifDesClasses(const TLigneMefClassePrev& ligne) const {
  std::int32_t total = -1;
  for (const std::uint32_t classe : classes_)
    if (const std::int32_t e = ligne.EffectifDe(classe); e >= 0) total = (total < 0 ? 0 : total) + e;
  return total;
}

bool TMefsClassesPrev::EffectifEnDesaccord(const TLigneMefClassePrev& ligne) const {
  return std::max(EffectifDesClasses(ligne), 0) != WinMEF::EffectifMEF(ligne.NumeroMEF);
}

void TMefsClassesPrev::Basculer(TLigneMefClassePrev& ligne) {
  // A mixed row becomes ticked, and toggling never brings Mixte back.
  ligne.Coche = ligne.Coche == TCocheMef::Oui ? TCocheMef::Non : TCocheMef::Oui;
}

void TMefsClassesPrev::DefinirEffectif(TLigneMefClassePrev& ligne, std::uint32_t classe,
                                       std::int32_t effectif) {
  // -5 is stored as 0 and 70000 as 65535. The class gets an entry even when it is not linked; the
  // tick stays as it was.
  ligne.Effectifs[classe] = std::clamp(effectif, 0, 65535);
}

bool TMefsClassesPrev::Appliquer() {
  bool change = false;
  for (const TLigneMefClassePrev& ligne : Lignes) {
    const std::uint32_t mef = ligne.NumeroMEF;
    for (const std::uint32_t classe : classes_) {
      if (!WinClassePrev::Unite().Existe(classe)) continue;
      // Besides answering, this makes the link found the current one, on which Tampon and the
      // "Courante" calls below work, so nothing may move the link table in between.
      const bool lie = CM::AllerALaRelationClassePrevMef(classe, mef);
      switch (ligne.Coche) {
        case TCocheMef::Oui: {
          const std::int32_t effectif = std::max(ligne.EffectifDe(classe), 0);
          if (lie) {
            // An equal value is not written, so validating an untouched row does not mark the base
            // as changed.
            if (CM::Unite().Tampon()->Effectif != effectif &&
                CM::ModifierEffectifRelationClassePrevMefCourante(effectif))
              change = true;
            break;
          }
          if (!CM::CreerRelationClassePrevMef(classe, mef, effectif)) break;
          change = true;
          // A class without level takes its new formation's.
          const std::uint32_t niveau = WinMEF::Unite().Valeur(mef, &TMEF::Niveau);
          if (niveau != 0 && WinClassePrev::Unite().Valeur(classe, &TClassePrev::Niveau) == 0)
            WinClassePrev::ModifierNiveauClassePrev(classe, niveau);
          break;
        }
        case TCocheMef::Non:
          if (lie && CM::SupprimerRelationClassePrevMefCourante(false)) change = true;
          break;
        case TCocheMef::Mixte:
          if (lie) {
            const std::int32_t effectif = ligne.EffectifDe(classe);
            // A value typed for a class without a link is not written in a mixed row, since lie is
            // false for it.
            if (effectif >= 0 && CM::Unite().Tampon()->Effectif != effectif &&
                CM::ModifierEffectifRelationClassePrevMefCourante(effectif))
              change = true;
          }
          break;
      }
    }
  }
  // Signalled once, after all the rows, and only if a write succeeded.
  if (change) UniteTable::SignalerBaseModifiee();
  return change;
}

}  // namespace zem
