/*
 * Describes the MEFGEP table to the generic table unit: setters, current and older file layouts,
 * the unique index, dump, cascades, merge and checks all come from one description. One rule runs
 * through it: a formation's MEFSTAT4 code is empty or names a MEFSTAT4GEP record. The setter, the
 * decoding, the merge and the check each test it by a lookup in that other table. MEFSTAT4GEP must
 * therefore be filled before formations are read, or their codes count as unknown.
 */
#include "exchange/gep/tables/WinMEFGEP.h"

#include <optional>
#include <utility>

#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "store/NetBase.h"

namespace zem::WinMEFGEP {

namespace {

using M = TMEFGEP;

// The formation's MEFSTAT4 code names a code of the current base, or none.
bool CodeMEFStat4Connu(const M& m) {
  // The lookup leaves the current MEFSTAT4GEP record and its buffer alone, so the test can run in
  // the middle of a decoding or a walk.
  return m.CodeMEFStat4.size() == 0 || WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(m.CodeMEFStat4.vue()) != 0;
}

// The first five fields keep their offsets in the old layouts; the two flags add what later ones
// append. Code2 ends at 67 + 6 = 73, CodeMEFStat4 at 73 + 5 = 78 and Effectif at 80 + 4 = 84,
// which are the three record sizes.
void ChampsAnciens(TDescripteur<M>& t, std::uint32_t taille, TBorneVersion borne, bool code,
                   bool effectif) {
  t.DispositionAncienFormat(taille, borne)
      .Champ(&M::Matricule, 0)
      .Champ(&M::Code, 12)
      .Champ(&M::Libelle, 19)
      .Champ(&M::LibelleLong, 26)
      .Champ(&M::Code2, 67);
  if (code) t.Champ(&M::CodeMEFStat4, 73);
  if (effectif) t.Champ(&M::Effectif, 80);
  // A code the old file's MEFSTAT4 section did not give is forgotten.
  t.ApresDecodage([](const std::uint8_t*, M& m) {
    // The formation itself is kept, whereas the current layout below answers false in the same
    // case and leaves it out.
    if (!CodeMEFStat4Connu(m)) m.CodeMEFStat4 = std::string_view();
    return true;
  });
}

TDescriptionTable Description() {
  TDescripteur<M> t("MEFGEP", CodeTable, "MEFGEP", "MEFGEP", "le MEFGEP");
  t.TableGEP();
  t.Modificateur(ChampMatricule, &M::Matricule)
      .Modificateur(ChampLibelle, &M::Libelle)
      .Modificateur(ChampLibelleLong, &M::LibelleLong)
      .Modificateur(ChampEffectif, &M::Effectif)
      .Modificateur(ChampCodeMEFStat4, &M::CodeMEFStat4,
                    {.Admettre = [](const void*, const void* valeur) {
                       // The value comes untyped: the cast must name the field's own type, so a
                       // change of the field's width has to be made here too.
                       const auto& code = *static_cast<const ShortString<4>*>(valeur);
                       return code.size() == 0 ||
                              WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(code.vue()) != 0;
                     }});
  // A text takes a length byte plus its capacity: LibelleLong ends at 36 + 41 = 77, and three
  // filler bytes bring Effectif to 80.
  t.Disposition(TailleFichier)
      .Champ(&M::Ident, 0)
      .Champ(&M::Matricule, 4)
      .Champ(&M::Code, 16)
      .Champ(&M::Code2, 23)
      .Champ(&M::Libelle, 29)
      .Champ(&M::LibelleLong, 36)
      .Zeros(77, 3)
      .Champ(&M::Effectif, 80)
      .Champ(&M::CodeMEFStat4, 84)
      .Zeros(89, 3)
      .ApresDecodage([](const std::uint8_t*, M& m) { return CodeMEFStat4Connu(m); });
  ChampsAnciens(t, 73, AvantVersion(8, 1), false, false);
  // A file of version 8.5 is below 9 and 10 alike; it has the 78-byte layout, that of the nearest
  // bound above it.
  ChampsAnciens(t, 78, AvantVersion(9), true, false);
  ChampsAnciens(t, 84, AvantVersion(10), true, true);
  t.Index(IndexCode, true)
      .Segment(&M::Code, Comparai::ComparaisonString)
      .Segment(&M::Code2, Comparai::ComparaisonString);
  t.Decrire(DecrireMatricule, "Matricule", &M::Matricule)
      .Decrire(DecrireCode, "Code", &M::Code)
      .Decrire(DecrireCode2, "Code2", &M::Code2)
      .Decrire(DecrireLibelle, "Libelle", &M::Libelle)
      .Decrire(DecrireLibelleLong, "LibelleLong", &M::LibelleLong)
      .Decrire(DecrireEffectif, "Effectif", &M::Effectif)
      .DecrireCle(
          DecrireCodeMEFStat4, "CodeMEFStat4", &M::CodeMEFStat4, "MEFSTAT4GEP",
          [](const M& m) -> std::optional<std::uint32_t> {
            // An empty code gives no value, a code without a record gives 0, so the dump can tell
            // the two apart.
            if (m.CodeMEFStat4.size() == 0) return std::nullopt;
            return WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(m.CodeMEFStat4.vue());
          },
          {0});
  // The base's formations, the GEP students (their formation, then their
  // year's one), then the divisions' and the subjects' links.
  t.Cascade("MEF.NumeroMEFGEP")
      .Cascade("ELEVEGEP.NumeroMEF")
      .Cascade("ELEVEGEP.NumeroMEFInfoAnnee")
      .Cascade("RELATIONDIVISIONMEFGEP.NumeroMEF")
      .Cascade("RELATIONMATIEREMEFGEP.NumeroMEF");
  // A code the target lacks: a conversion leaves the formation out, a merge
  // keeps it without its code.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    // The formation to place is in the unit's buffer, so a code emptied here is emptied in what is
    // inserted below.
    M& m = *Unite().Tampon();
    if (!CodeMEFStat4Connu(m)) {
      if (contexte.ModeDemande == 3) return 0;
      m.CodeMEFStat4 = std::string_view();
    }
    return Unite().InsererOuRetrouver(IndexCode);
  };
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierCodeMEFStat4MEFGEPCourant(corriger, signaler);
  };
  return std::move(t).Description();
}

}  // namespace

// Built at the first call. The description's lambdas call Unite() themselves, so none may run
// while Description() is still building: that would re-enter the initialisation of this static.
TTableDe<TMEFGEP>& Unite() {
  static TTableDe<TMEFGEP> unite(Description());
  return unite;
}

bool AllerAuMEFGEPDeCode(std::string_view code, std::string_view code2) {
  return Unite().AllerALaCle(IndexCode, [&](M& m) {
    m.Code = code;
    m.Code2 = code2;
  });
}

// The correction goes through the setter, whose own test admits the empty code.
bool VerifierCodeMEFStat4MEFGEPCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "CodeMEFStat4 incorrect pour le MEFGEP ", {0},
      [] { return CodeMEFStat4Connu(*Unite().Tampon()); },
      [] { ModifierCodeMEFStat4MEFGEPCourant(""); }, corriger, signaler);
}

bool AjouterMEFGEPCourantALaListe(TListeNumeros& liste) {
  Unite().AjouterCourantALaListe(liste);
  return false;
}

// The false tells the walk to go on, whatever came of the deletion.
bool SupprimerMEFGEPCourantAction() {
  SupprimerMEFGEPCourant(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMEFGEP
