/*
 * Describes the MODALITE table to the generic table unit and adds the lookups, creation and
 * conversion steps peculiar to it. The description is built once, on the first call of Unite(),
 * and the routines here work through that single unit and its current record. The default modality
 * is known only by its translated code, so the texts must be registered before it is created or
 * sought. Reading an old-format file takes two passes: decoding leaves a place in ModaliteGEP,
 * then TraduireModalitesGEP turns it into an Ident.
 */
#include "model/resources/WinModalite.h"

#include <cstring>
#include <utility>

#include "framework/Traduction.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinModalite {

namespace {

// CodeParDefaut reads this same key; the two must stay identical.
const Traduction::TTexte TextesModalite[] = {
    {"WinCoursModaliteCG", "CG"},
};

using M = TModalite;

// The place of the GEP modality in the old layout, kept as it stands until
// every table is read.
constexpr std::uint32_t ModaliteGEPAncienne = 0;

// The leading blanks of old files: "_" for each in a code, dropped from a
// label.
bool ReprendreAncienne(const std::uint8_t* fichier, M& m) {
  // These four bytes have no Champ in the old layout. Until TraduireModalitesGEP has run, the
  // field holds a place and must not be followed as an Ident.
  std::memcpy(&m.ModaliteGEP, fichier + ModaliteGEPAncienne, sizeof m.ModaliteGEP);
  const std::string c = m.Code.str();
  std::size_t k = 0;
  while (k < c.size() && (c[k] == ' ' || c[k] == '\t')) ++k;
  // The length is kept: " A" becomes "_A", and a code of one blank becomes "_", still distinct
  // from the empty code.
  if (k > 0) m.Code = std::string(k, '_') + c.substr(k);
  const std::string l = m.Libelle.str();
  k = 0;
  while (k < l.size() && static_cast<unsigned char>(l[k]) <= ' ') ++k;
  // A label made only of blanks gives k equal to its size, hence an empty label. The unsigned cast
  // above keeps accented letters from passing for control characters.
  m.Libelle = l.substr(k);
  return true;
}

TDescriptionTable Description() {
  TDescripteur<M> t("MODALITE", CodeTable, "Modalite", "Modalite", "la modalite");
  t.Modificateur(ChampModaliteGEP, &M::ModaliteGEP,
                 TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampCode, &M::Code, TOptionsModificateur{.Mot = "CODE"})
      .Modificateur(ChampLibelle, &M::Libelle, {.ModifiableParDefaut = true, .Mot = "LIBELLE"});
  // A GEP modality without a copy in a merge is none, except in the
  // conversion of a base, which leaves the modality out.
  t.Reference(&M::ModaliteGEP, "NumeroModaliteGEP", "MODALITEGEP",
              {.PeutEtreVide = true,
               .Champ = ChampModaliteGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  t.Disposition(TailleFichier)
      .Champ(&M::Ident, 0)
      .Champ(&M::ModaliteGEP, 4)
      .Champ(&M::Code, 8)
      .Champ(&M::Libelle, 11)
      .Zeros(27, 1);
  t.DispositionAncienFormat(24, AvantVersion(10))
      .Champ(&M::Code, 4)
      .Champ(&M::Libelle, 7)
      .Zeros(23, 1)
      .ApresDecodage(&ReprendreAncienne);
  t.Index(IndexCode, true).Segment(&M::Code, Comparai::ComparaisonString);
  // Not unique: several modalities may share a GEP modality, or have none.
  t.Index(IndexModaliteGEP, false).Segment(&M::ModaliteGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireModaliteGEP, "ModaliteGEP", &M::ModaliteGEP)
      .Decrire(DecrireCode, "Code", &M::Code)
      .Decrire(DecrireLibelle, "Libelle", &M::Libelle);
  t.D.ChampsLibelle = {DecrireCode};
  t.MotsCommandes("MODALITES", WinTraitement::TGenreMot::Feminin);
  // Both records pass 0 as GEP modality, so creating them needs nothing from MODALITEGEP.
  t.D.CreerParDefaut = [] {
    CreerModalite(0, "", "");
    CreerModalite(0, CodeParDefaut(), "");
  };
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const M*>(a)->Code.str() == CodeParDefaut();
  };
  t.D.AllerAuParDefaut = [] { return AllerALaModaliteDeCode(CodeParDefaut()); };
  // The courses, forecast services and services of planned classes of a
  // deleted modality take the default one.
  t.Cascade("COURS.NumeroModalite")
      .Cascade("SERVICEPREVISIONNEL.NumeroModalite")
      .Cascade("SERVICECLASSEPREV.NumeroModalite");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TModalite>& Unite() {
  static TTableDe<TModalite> unite(Description());
  return unite;
}

// Cut like the field itself, so that comparing it with a stored Code can succeed: a text "ABC"
// gives "AB".
std::string CodeParDefaut() {
  return ShortString<2>(Traduction::Traduire("WinCoursModaliteCG")).str();
}

bool CreerModalite(std::uint32_t modaliteGEP, std::string_view code, std::string_view libelle) {
  // Tested before Creer, so a bad reference starts no record; 0 skips the lookup.
  if (modaliteGEP != 0 && !UniteTable::ExisteDans("MODALITEGEP", modaliteGEP)) return false;
  return Unite().Creer([&](void* a) {
    M& m = *static_cast<M*>(a);
    m.ModaliteGEP = modaliteGEP;
    m.Code = code;
    m.Libelle = libelle;
  });
}

bool AllerALaModaliteDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, &M::Code, code);
}

bool AllerALaModaliteDeModaliteGEP(std::uint32_t modaliteGEP) {
  const std::vector<std::uint32_t> n = Unite().NumerosDeLaCle(
      IndexModaliteGEP, [&](M& m) { m.ModaliteGEP = modaliteGEP; },
      [&](const M& m) { return m.ModaliteGEP == modaliteGEP; });
  return !n.empty() && AllerALaModalite(n.front());
}

bool EffacerModaliteGEPModaliteCourante() {
  ModifierModaliteGEPModaliteCourante(0);
  return false;
}

// To be run once only: a second pass would take the new Idents for places. The walk does not
// follow IndexModaliteGEP, whose key it rewrites, and false lets it go on to the next record.
void TraduireModalitesGEP() {
  ParcourirModalites(0, [] {
    M& m = *Unite().Tampon();
    m.ModaliteGEP = UniteTable::CopieDans("MODALITEGEP", m.ModaliteGEP, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() {
  Traduction::AjouterTextes(TextesModalite);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinModalite
