/*
 * Describes the MEF table for the generic table unit and adds searches, display texts and small
 * actions and filters meant to be passed to a traversal. Most of the functions read the current
 * record in the shared buffer of Unite(), so their result depends on the last move made in the
 * table. A change of level or headcount also reaches the subject relations of the formation,
 * through effects run after the setter. Records of old-format files are complete only once
 * TraduireMEFGEPMEFs has run, after all the tables are read.
 */
#include "model/resources/WinMEF.h"

#include <cstring>
#include <utility>

#include "framework/Format.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinMEF {

namespace {

using M = TMEF;

// The GEP formation's place in the old-format layouts, kept as it stands
// until every table is read.
constexpr std::uint32_t MEFGEPAvant8 = 76, MEFGEPAvant10 = 84;

// Copies the bytes without translating them: for now the field holds a place in the old file, not
// a number, and TraduireMEFGEPMEFs replaces it later. The answer true keeps the record.
bool CopierMEFGEPAncien(const std::uint8_t* fichier, std::uint32_t decalage, M& m) {
  std::memcpy(&m.MEFGEP, fichier + decalage, sizeof m.MEFGEP);
  return true;
}

// The formation's headcount before the change being made, noted when the
// new one is written and read by the change's effect.
std::int32_t effectifAvant = 0;

// The subjects of the formation that still had its former headcount take
// the new one (each such change empties the counts of classes and groups
// drawn from the old one); those given their own headcount keep it. A
// relation holds no negative headcount: none is carried from or to one.
void ReporterEffectifSurLesRelations() {
  // The setter has already written the new headcount in the buffer, so the former one can only
  // come from the note it left.
  const std::int32_t ancien = effectifAvant;
  const std::int32_t nouveau = Unite().Tampon()->EffectifMEF;
  // With an unchanged headcount there is nothing to carry, and going on would empty the counts for
  // no reason.
  if (ancien < 0 || nouveau < 0 || ancien == nouveau) return;
  // Going from 24 to 28, a subject that has 24 takes 28 and one that has 20 keeps it.
  WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDuMEFCourant([&] {
    return WinRelationMatiereMEF::RemplacerEffectifAction(static_cast<std::uint32_t>(ancien),
                                                          static_cast<std::uint32_t>(nouveau));
  });
}

TDescriptionTable Description() {
  TDescripteur<M> t("MEF", CodeTable, "MEF", "MEF", "le MEF");
  // A formation changing level takes its relations to the structures of
  // the new one.
  t.Modificateur(ChampNiveau, &M::Niveau,
                 TOptionsModificateur{.Liste = true, .Effet = [] {
                                        WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDuMEFCourant(
                                            &WinStructurePRV::RefaireStructuresRelationMatiereMEFAction);
                                      }})
      .Modificateur(ChampMEFGEP, &M::MEFGEP)
      .Modificateur(ChampEffectifParClasse, &M::EffectifParClasse,
                    TOptionsModificateur{.Liste = true})
      .Modificateur<std::int32_t>(
          ChampEffectifMEF, &M::EffectifMEF,
          [](M& m, const std::int32_t& effectif) {
            // Must come before the write below: noted after it, the former headcount would equal
            // the new one and nothing would be carried to the subjects.
            effectifAvant = m.EffectifMEF;
            m.EffectifMEF = effectif;
          },
          TOptionsModificateur{.Liste = true, .Effet = ReporterEffectifSurLesRelations});
  // A deleted level or GEP formation leaves the formation none. A GEP
  // formation without a copy in a merge is none, except in the conversion
  // of a base, which leaves the formation out.
  t.Reference(&M::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .Utilisation = 2});
  t.Reference(&M::MEFGEP, "NumeroMEFGEP", "MEFGEP",
              {.PeutEtreVide = true,
               .Champ = ChampMEFGEP,
               .Suppression = TSuppression::Vider,
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // The strings end at 77 and three zeros bring the level to 80; the four numbers then follow
  // every 4 bytes, and the flag at 96 is padded to 100. Changing the length of a string moves
  // everything after it.
  t.Disposition(TailleFichier)
      .Champ(&M::Ident, 0)
      .Champ(&M::Matricule, 4)
      .Champ(&M::Code, 16)
      .Champ(&M::Code2, 23)
      .Champ(&M::Libelle, 29)
      .Champ(&M::LibelleLong, 36)
      .Zeros(77, 3)
      .Champ(&M::Niveau, 80)
      .Champ(&M::MEFGEP, 84)
      .Champ(&M::EffectifParClasse, 88)
      .Champ(&M::EffectifMEF, 92)
      .Champ(&M::CreationManuelle, 96)
      .Zeros(97, 3);
  // The strings that both old layouts begin with. It adds to the layout opened last, so it must be
  // called right after DispositionAncienFormat. Code2 comes here after the long label, at 67, and
  // not after the code.
  const auto debutAncien = [&t] {
    t.Champ(&M::Matricule, 0)
        .Champ(&M::Code, 12)
        .Champ(&M::Libelle, 19)
        .Champ(&M::LibelleLong, 26)
        .Champ(&M::Code2, 67);
  };
  // These files hold neither level nor headcount. A file of version 7 meets this limit and the
  // next one too, so the narrower limit stays first.
  t.DispositionAncienFormat(84, AvantVersion(8));
  debutAncien();
  t.Champ(&M::CreationManuelle, 80).ApresDecodage([](const std::uint8_t* f, M& m) {
    return CopierMEFGEPAncien(f, MEFGEPAvant8, m);
  });
  // Here the level takes offset 76, which pushes the GEP formation from 76 to 84 and the manual
  // creation flag from 80 to 88.
  t.DispositionAncienFormat(92, AvantVersion(10));
  debutAncien();
  // The level can be matched while the record is read, unlike the GEP formation, whose place has
  // to wait.
  t.Correspondance(&M::Niveau, 76, TCopieAbsente::Vider)
      .Champ(&M::EffectifMEF, 80)
      .Champ(&M::CreationManuelle, 88)
      .ApresDecodage(
          [](const std::uint8_t* f, M& m) { return CopierMEFGEPAncien(f, MEFGEPAvant10, m); });
  // The two codes are unique only as a pair: the same Code may appear twice with different Code2.
  t.Index(IndexCodes, true)
      .Segment(&M::Code, Comparai::ComparaisonString)
      .Segment(&M::Code2, Comparai::ComparaisonString);
  t.Index(IndexMEFGEP, false).Segment(&M::MEFGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexLibelleLong, false).Segment(&M::LibelleLong, Comparai::ComparaisonString);
  // Keeps the formations of one level together, sorted by code within it.
  t.Index(IndexNiveau, false)
      .Segment(&M::Niveau, Comparai::ComparaisonCardinaux)
      .Segment(&M::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireMatricule, "Matricule", &M::Matricule)
      .Decrire(DecrireCode, "Code", &M::Code)
      .Decrire(DecrireCode2, "Code2", &M::Code2)
      .Decrire(DecrireLibelle, "Libelle", &M::Libelle)
      .Decrire(DecrireLibelleLong, "LibelleLong", &M::LibelleLong)
      .Decrire(DecrireNiveau, "Niveau", &M::Niveau)
      .Decrire(DecrireMEFGEP, "MEFGEP", &M::MEFGEP)
      .Decrire(DecrireEffectifParClasse, "EffectifParClasse", &M::EffectifParClasse)
      .Decrire(DecrireEffectifMEF, "EffectifMEF", &M::EffectifMEF)
      .Decrire(DecrireCreationManuelle, "CreationManuelle", &M::CreationManuelle);
  t.D.ChampsIdentification = {DecrireLibelle};
  t.D.ChampsLibelle = {DecrireCode};
  // A new formation takes the base's number of students per class.
  t.D.Initialiser = [](void* a) {
    // Read at each creation, not when the table is described, so a new formation follows the base
    // that is current at that moment.
    static_cast<M*>(a)->EffectifParClasse =
        WinPreference::InfosBase(NetBase::BaseCourante).EffectifParClasse;
  };
  // The students of a deleted formation lose it; its links to classes,
  // subjects and planned classes go with it.
  t.Cascade("ELEVE.NumeroMEF")
      .Cascade("RELATIONCLASSEMEF.NumeroMEF")
      .Cascade("RELATIONMATIEREMEF.NumeroMEF")
      .Cascade("RELATIONCLASSEPREVMEF.NumeroMEF");
  return std::move(t).Description();
}

}  // namespace

// One object for the whole program, described at the first call. The functions passed to
// traversals rely on its current record being the one visited.
TTableDe<TMEF>& Unite() {
  static TTableDe<TMEF> unite(Description());
  return unite;
}

bool AllerAuMEFDeCodes(std::string_view code, std::string_view code2) {
  // Both parts of the key are set, even when code2 is empty: a value left in the buffer by the
  // former record would otherwise be searched with the new code.
  return Unite().AllerALaCle(IndexCodes, [&](M& m) {
    m.Code = code;
    m.Code2 = code2;
  });
}

// The index on the long label is not unique, so several formations may answer to the same label
// and only one becomes current.
bool AllerAuMEFDeLibelleLong(std::string_view libelleLong) {
  return Unite().AllerALaCle(IndexLibelleLong, &M::LibelleLong, libelleLong);
}

bool CreerMEF(std::string_view code, std::string_view code2, std::string_view libelle,
              std::string_view libelleLong, bool creationManuelle) {
  // Level, GEP formation and headcount are not asked for here and have to be set afterwards; the
  // number of students per class comes from the base. A pair of codes already taken is refused by
  // the unique index.
  return Unite().Creer([&](void* a) {
    M& m = *static_cast<M*>(a);
    m.Code = code;
    m.Code2 = code2;
    m.Libelle = libelle;
    m.LibelleLong = libelleLong;
    m.CreationManuelle = creationManuelle;
  });
}

std::uint32_t NiveauMEF(std::uint32_t numero) { return Unite().Valeur(numero, &M::Niveau); }

std::int32_t EffectifMEF(std::uint32_t numero) { return Unite().Valeur(numero, &M::EffectifMEF); }

std::string TexteNiveauMEFCourant() {
  return Unite().TexteCourant(&M::Niveau, TGenreAffichage::LibelleReference);
}

std::string TexteEffectifParClasseMEFCourant() {
  if (Unite().NumeroCourant() == 0) return {};
  const std::int32_t n = Unite().Tampon()->EffectifParClasse;
  // A size of 0 is shown as "-", whereas a formation's headcount of 0 is shown as "0".
  return n == 0 ? std::string("-") : IntToStr(n);
}

std::string TexteEffectifMEFMEFCourant() {
  if (Unite().NumeroCourant() == 0) return {};
  return IntToStr(Unite().Tampon()->EffectifMEF);
}

// Runs the text of the current record on the given one, so both always read the same.
std::string TexteEffectifMEFMEF(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &TexteEffectifMEFMEFCourant);
}

void CodesMEFs(const TListeNumeros& rangs, std::string& texte) {
  // Emptied before any exit, so the caller never keeps an earlier text.
  texte.clear();
  void* h = Unite().Handle();
  if (!h) return;
  for (std::uint32_t i = 1; i <= rangs.Nombre; ++i) {
    // The list holds ranks in the order of the codes, as AjouterRangMEFCourant gives them, not
    // record numbers. Creating, deleting or recoding a formation shifts the ranks, so the list
    // must be recent.
    const std::uint32_t numero = Xi::NumeroAuRang(h, rangs.Valeur(i), IndexCodes);
    if (numero == 0) continue;
    // The separator depends on the text, not on i: if the first of three ranks finds nothing, the
    // result is still "B, C" without a leading comma.
    if (!texte.empty()) texte += ", ";
    texte += CodeMEF(numero);
  }
}

// Draws the school level from the start of the long label, 1 for '6' up to 7 for 'T', and 0 when
// it cannot tell. The case counts: a label beginning with "sec" gives 0.
std::uint32_t NiveauScolaireMEFCourant() {
  if (Unite().NumeroCourant() == 0) return 0;
  const std::string_view l = Unite().Tampon()->LibelleLong.vue();
  if (l.empty()) return 0;
  switch (l.front()) {
    case '6':
      return 1;
    case '5':
      return 2;
    case '4':
      return 3;
    case '3':
      return 4;
    case '2':
      return 5;
    default:
      break;
  }
  // Three letters are compared because an S alone proves nothing; a label shorter than that simply
  // does not match.
  if (l.substr(0, 3) == "SEC") return 5;
  if (l.front() == '1') return 6;
  if (l.front() == 'T') return 7;
  return 0;
}

bool AjouterMEFCourant(TListeNumeros& liste) { return Unite().AjouterCourantALaListe(liste); }

bool NiveauCourantAMEF() {
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  // Level 0 is excluded first, or each formation without a level would match. The filter keeps the
  // formations of the level, and the action answers true at once because one is enough.
  return niveau != 0 && Unite().Parcourir(0, [] { return true; },
                                          [niveau] { return Unite().Tampon()->Niveau == niveau; });
}

// Works in two steps: the numbers of the levels in use are gathered from the formations, then each
// is turned into its rank in the label order of the levels. The ranks are added to the caller's
// list, which must be initialised and is not emptied here.
void PositionsNiveauxAvecMEF(TListeNumeros& liste) {
  void* h = WinNiveau::Unite().Handle();
  if (!h) return;
  TListeNumeros niveaux{};
  Traces::InitialiserListe(niveaux);
  Unite().Parcourir(0, [&niveaux] {
    if (Unite().Tampon()->Niveau != 0) Traces::InsererTrie(Unite().Tampon()->Niveau, niveaux);
    return false;
  });
  // A level without a rank, 0, is left out.
  for (std::uint32_t i = 1; i <= niveaux.Nombre; ++i)
    if (const std::uint32_t rang = Xi::RangDe(h, niveaux.Valeur(i), WinNiveau::IndexLibelle))
      Traces::InsererTrie(rang, liste);
  // The local list is released here; the early exit above comes before it is initialised and has
  // nothing to release.
  Traces::LibererListe(niveaux);
}

// The ranks follow the order of the codes, the one CodesMEFs expects.
bool AjouterRangMEFCourant(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexCodes);
}

// Only adds, so the caller sets both totals to 0 beforehand: headcounts of 24 and 30 give 2 and
// 54. The sum has 64 bits so that many 32-bit headcounts fit. It answers false so that the
// traversal goes on to the next formation.
bool CompterEffectifMEF(std::uint32_t& nombre, std::int64_t& somme) {
  if (Unite().NumeroCourant() == 0) return false;
  ++nombre;
  somme += Unite().Tampon()->EffectifMEF;
  return false;
}

bool MinimumEffectifParClasse(std::uint32_t& valeur) {
  if (Unite().NumeroCourant() == 0) return false;
  // The caller starts from a high value: from 4294967295, sizes of 30 and 24 leave 24. Seen as
  // unsigned, a negative size becomes very large and does not pass for the minimum, while a size
  // of 0 does.
  const auto n = static_cast<std::uint32_t>(Unite().Tampon()->EffectifParClasse);
  if (n < valeur) valeur = n;
  return false;
}

bool FiltreEffectifParClasse(std::int32_t valeur) {
  return Unite().NumeroCourant() != 0 && Unite().Tampon()->EffectifParClasse == valeur;
}

void TraduireMEFGEPMEFs() {
  ParcourirMEFs(0, [] {
    M& m = *Unite().Tampon();
    // Until this runs, the field holds a place in the old file and must not be used as a number. A
    // place that no formation stands for becomes 0, none.
    m.MEFGEP = UniteTable::CopieLueApres("MEFGEP", m.MEFGEP, 0);
    // Saves the buffer in the table; without it the translation would be lost on moving to the
    // next formation.
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMEF
