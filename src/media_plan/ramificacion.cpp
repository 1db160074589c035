#include "media_plan/ramificacion.h"

namespace {

class Arbol {
public:
    explicit Arbol(const ModeloPlan& m) : m_(m), orden_(OrdenPorRendimiento(m)) {
        // Every plan's impacts are a multiple of the audiences' greatest common divisor, so a
        // branch whose bound does not reach the next multiple above the best plan cannot improve it.
        for (const mpq_class& a : m.Audiencia)
            mpz_gcd(paso_.get_mpz_t(), paso_.get_mpz_t(), a.get_num_mpz_t());
    }

    // Depth first, the branch with fewer insertions of the split medium first: it leads at once to
    // a good whole plan, which then cuts most other branches short.
    PlanRamificado Resolver() {
        std::vector<Limites> pendientes(1);
        pendientes[0].lo = m_.Minimo;
        for (size_t j = 0; j < m_.Medios(); ++j) pendientes[0].hi.push_back(Suelo(m_.Tope(j)));
        std::vector<mpq_class> x;
        mpq_class cota;
        int ramas = 0;
        for (; !pendientes.empty() && ramas < LimiteRamas; ++ramas) {
            Limites rama = std::move(pendientes.back());
            pendientes.pop_back();
            if (!Llenar(m_, orden_, rama.lo, rama.hi, x, cota)) continue;
            if (!mejor_.empty() && Suelo(cota / paso_) * paso_ <= valor_) continue;
            size_t j = 0;
            while (j < x.size() && x[j].get_den() == 1) ++j;
            if (j == x.size()) {
                mejor_ = x;
                valor_ = cota;
                continue;
            }
            Limites arriba = rama;
            arriba.lo[j] = Suelo(x[j]) + 1;
            rama.hi[j] = Suelo(x[j]);
            pendientes.push_back(std::move(arriba));
            pendientes.push_back(std::move(rama));
        }
        // The minima alone are a whole plan within the budget, should no branch have reached one.
        if (mejor_.empty()) mejor_ = m_.Minimo;
        return {mejor_, pendientes.empty()};
    }

private:
    struct Limites {
        std::vector<mpq_class> lo, hi;
    };

    const ModeloPlan& m_;
    const std::vector<size_t> orden_;
    mpz_class paso_ = 0;
    std::vector<mpq_class> mejor_;
    mpq_class valor_;
};

}  // namespace

PlanRamificado RamificarYAcotar(const ModeloPlan& m) { return Arbol(m).Resolver(); }
