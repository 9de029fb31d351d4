/*
 * Describes the MOTIFABSENCE table to the generic table unit and adds routines that work on its
 * current record or on one given by number. The description is built once, at the first call of
 * Unite(), and its callbacks run later. A reset translates the ten default names into
 * NomsParDefaut, then creates the records; EstParDefaut compares records with that same array,
 * which all bases share. Initialiser registers the texts, so it has to run before a reset can
 * translate them.
 */
#include "model/relations/WinMotifAbsence.h"

#include <array>
#include <utility>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/NomsAnciens.h"

namespace zem::WinMotifAbsence {

namespace {

const Traduction::TTexte TextesMotifAbsence[] = {
    {"WinEtatMotifsAbsence01", "Maladie"},
    {"WinEtatMotifsAbsence02", "Congé de maternité"},
    {"WinEtatMotifsAbsence03", "Congé de paternité"},
    {"WinEtatMotifsAbsence04", "Garde d'enfant malade"},
    {"WinEtatMotifsAbsence05", "Convenance personnelle"},
    {"WinEtatMotifsAbsence06", "Stage"},
    {"WinEtatMotifsAbsence07", "Formation"},
    {"WinEtatMotifsAbsence08", "Réunion"},
    {"WinEtatMotifsAbsence09", "Sortie pédagogique"},
    {"WinEtatMotifsAbsence10", "Examen"},
};

struct TMotifParDefaut {
  std::uint32_t Couleur;
  std::uint8_t Statut;
};

// Entry i goes with the text numbered i + 1, so both tables must keep the same order: entry 0
// holds the colour and kind of WinEtatMotifsAbsence01. Colours are 0x00BBGGRR: 0x0000FFFF has blue
// 00, green FF and red FF, which is yellow.
constexpr TMotifParDefaut MotifsParDefaut[NombreMotifsParDefaut] = {
    {0x0000FFFF, Personnel},     {0x000000FF, Personnel},     {0x00FF8080, Personnel},
    {0x00FF0000, Personnel},     {0x0040FF00, Personnel},     {0x00FF80FF, Administratif},
    {0x00FFFF00, Administratif}, {0x00808040, Administratif}, {0x000080FF, Administratif},
    {0x00008080, Administratif},
};

// The names of the last reset, whatever base it ran for.
std::array<ShortString<25>, NombreMotifsParDefaut> NomsParDefaut;

std::string TexteStatut(std::uint8_t statut) {
  if (statut == Administratif) return "Administratif";
  if (statut == Personnel) return "Personnel";
  return "??";
}

TDescriptionTable Description() {
  TDescripteur<TMotifAbsence> t("MOTIFABSENCE", CodeTable, "MotifAbsence", "MotifAbsence",
                                "le motif d'absence");
  // Colour and kind carry ModifiableParDefaut, the name does not: a default reason is recognised
  // by its name alone, so a renamed one would become an ordinary reason.
  t.Modificateur(ChampCouleurMotif, &TMotifAbsence::CouleurMotif,
                 TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampStatutMotif, &TMotifAbsence::StatutMotif,
                    {.ModifiableParDefaut = true,
                     .Effet =
                         [] { UniteTable::SignalerModificationExport(1); }})
      .Modificateur(ChampLibelle, &TMotifAbsence::Libelle);
  t.Disposition(TailleFichier)
      .Champ(&TMotifAbsence::Ident, 0)
      .Champ(&TMotifAbsence::CouleurMotif, 4)
      .Champ(&TMotifAbsence::StatutMotif, 8)
      .Champ(&TMotifAbsence::Libelle, 9);
  // Without Ident, each field sits 4 bytes lower than in the current layout; the name takes bytes
  // 5 to 30.
  t.DispositionAncienFormat(32, AvantVersion(10))
      .Champ(&TMotifAbsence::CouleurMotif, 0)
      .Champ(&TMotifAbsence::StatutMotif, 4)
      .Champ(&TMotifAbsence::Libelle, 5)
      .ApresDecodage([](const std::uint8_t*, TMotifAbsence& m) {
        m.Libelle =
            NomsAnciens::BlancsDeTeteSoulignes(m.Libelle.vue(), decltype(m.Libelle)::Capacite);
        return true;
      });
  t.Index(IndexLibelle, true).Segment(&TMotifAbsence::Libelle, Comparai::ComparaisonString);
  t.DecrireTexte(DecrireCouleurMotif, "CouleurMotif",
                 [](const TMotifAbsence& m) { return Format("%8X", m.CouleurMotif); })
      .DecrireTexte(DecrireStatutMotif, "StatutMotif",
                    [](const TMotifAbsence& m) { return TexteStatut(m.StatutMotif); })
      .Decrire(DecrireLibelle, "Libelle", &TMotifAbsence::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.DoublonAncienVersExistant = true;
  // %.2d pads the number to two digits: n = 1 gives WinEtatMotifsAbsence01, the form the text keys
  // have. A creation refused because the name is taken does not stop the ones after it.
  t.D.CreerParDefaut = [] {
    for (int n = 1; n <= NombreMotifsParDefaut; ++n)
      NomsParDefaut[static_cast<std::size_t>(n - 1)] =
          Traduction::Traduire(Format("WinEtatMotifsAbsence%.2d", n));
    for (std::size_t i = 0; i < NomsParDefaut.size(); ++i)
      CreerMotifAbsence(MotifsParDefaut[i].Couleur, MotifsParDefaut[i].Statut,
                        NomsParDefaut[i].vue());
  };
  t.D.EstParDefaut = [](const void* a) {
    const ShortString<25>& libelle = static_cast<const TMotifAbsence*>(a)->Libelle;
    for (const ShortString<25>& nom : NomsParDefaut)
      if (libelle == nom) return true;
    return false;
  };
  // The absences of a deleted reason go with it.
  t.Cascade("ABSENCE.NumeroMotif");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TMotifAbsence>& Unite() {
  static TTableDe<TMotifAbsence> unite(Description());
  return unite;
}

bool ModifierStatutMotifAbsenceCourant(std::uint8_t statut) {
  return Unite().Modifier(ChampStatutMotif, statut);
}

bool AllerAuMotifAbsenceDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TMotifAbsence::Libelle, libelle);
}

bool CreerMotifAbsence(std::uint32_t couleur, std::uint8_t statut, std::string_view libelle) {
  return Unite().Creer([&](void* a) {
    auto* m = static_cast<TMotifAbsence*>(a);
    m->CouleurMotif = couleur;
    m->StatutMotif = statut;
    m->Libelle = libelle;
  });
}

std::string LibelleStatutMotifAbsenceCourant() {
  return Unite().NumeroCourant() ? TexteStatut(Unite().Tampon()->StatutMotif) : "??";
}

std::string LibelleStatutMotifAbsence(std::uint32_t numero) {
  std::string texte = "??";
  Unite().AppliquerA(numero, [&] {
    texte = LibelleStatutMotifAbsenceCourant();
    return true;
  });
  return texte;
}

// 3 covers both usage bits, default reason and absences, so a default reason counts as used even
// when no absence names it.
bool EstMotifAbsenceUtilise() { return UtilisationsMotifAbsenceCourant(3) != 0; }

// n counts from 1, the array from 0. Outside 1 to 10, or before a reset has run, the answer is
// empty.
std::string NomParDefaut(int n) {
  if (n < 1 || n > NombreMotifsParDefaut) return std::string();
  return NomsParDefaut[static_cast<std::size_t>(n - 1)].str();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesMotifAbsence);
  // Blanking the names also forgets an earlier reset: until the next one, its reasons are no
  // longer recognised as default.
  NomsParDefaut.fill(ShortString<25>(""));
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMotifAbsence
